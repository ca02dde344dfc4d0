/*
 * Holds one static factory pointer, shared by all worlds, that makes a navigation system on
 * request; until SetCreateFunction has run it is null and CreateFor returns null, so callers must
 * accept that.
 */
#include "AI/NavigationSystemBase.h"

IMPLEMENT_CLASS(UNavigationSystemBase, "/Script/Engine")

UNavigationSystemBase::FCreateFunction UNavigationSystemBase::CreateFunction = nullptr;

UNavigationSystemBase::UNavigationSystemBase() : UNavigationSystemBase(*FObjectInitializer::GetCurrent()) {}

UNavigationSystemBase::UNavigationSystemBase(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UNavigationSystemBase::SetCreateFunction(FCreateFunction Function)
{
	CreateFunction = Function;
}

UNavigationSystemBase* UNavigationSystemBase::CreateFor(UWorld& World)
{
	return CreateFunction ? CreateFunction(World) : nullptr;
}
