/*
 * Applies the overlap profile once the base is constructed, so a derived constructor can still
 * choose another.
 */
#include "Components/ShapeComponent.h"

#include "Collision/CollisionProfile.h"

IMPLEMENT_ABSTRACT_CLASS(UShapeComponent, "/Script/Engine")

UShapeComponent::UShapeComponent() : UShapeComponent(*FObjectInitializer::GetCurrent()) {}

UShapeComponent::UShapeComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
}
