/*
 * Sets up what triggers share: they are hidden, take no damage and are rooted in a shape that a
 * derived constructor hands over.
 */
#include "Engine/TriggerBase.h"

#include "Collision/CollisionProfile.h"
#include "Components/ShapeComponent.h"

IMPLEMENT_CLASS(ATriggerBase, "/Script/Engine")

ATriggerBase::ATriggerBase() : ATriggerBase(*FObjectInitializer::GetCurrent()) {}

ATriggerBase::ATriggerBase(const FObjectInitializer& Initializer) : Super(Initializer)
{
	bHidden = true;
	SetCanBeDamaged(false);
}

// Shape must not be null, since it is dereferenced unchecked.
void ATriggerBase::SetCollisionComponent(UShapeComponent* Shape)
{
	CollisionComponent = Shape;
	Shape->SetCollisionProfileName(UCollisionProfile::Trigger_ProfileName, false);
	Shape->SetCanEverAffectNavigation(false);
	SetRootComponent(Shape);
}
