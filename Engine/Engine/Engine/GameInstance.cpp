/*
 * Tracks the current world and finds the first player through it, giving null between worlds.
 */
#include "Engine/GameInstance.h"

#include "Engine/World.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine")

UGameInstance::UGameInstance() : TimerManager(MakeUnique<FTimerManager>()) {}

// Defined here because destroying the unique pointer needs the full FTimerManager type.
UGameInstance::~UGameInstance() = default;

void UGameInstance::SetWorld(UWorld* World)
{
	CurrentWorld = World;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetFirstPlayerController() : nullptr;
}
