/*
 * Stores a capsule's unscaled size and derives its collision shape from it. The setters funnel
 * through SetCapsuleSize, which clamps the values before notifying the base class.
 */
#include "Components/CapsuleComponent.h"

IMPLEMENT_CLASS(UCapsuleComponent, "/Script/Engine")

UCapsuleComponent::UCapsuleComponent() : UCapsuleComponent(*FObjectInitializer::GetCurrent()) {}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	OnCollisionShapeChanged(bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleRadius(float InRadius, bool bUpdateOverlaps)
{
	SetCapsuleSize(InRadius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, InHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(InRadius, 0.0f);
	// The radius is clamped first because it is the floor here: radius 50 with half height 20
	// stores 50 for both.
	CapsuleHalfHeight = FMath::Max(InHalfHeight, CapsuleRadius);
}

void UCapsuleComponent::GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = GetScaledCapsuleRadius();
	OutHalfHeight = GetScaledCapsuleHalfHeight();
}

void UCapsuleComponent::GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = CapsuleRadius;
	OutHalfHeight = CapsuleHalfHeight;
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	const float Radius = FMath::Max(GetScaledCapsuleRadius() + Inflation, 0.0f);
	// Inflation is applied after scaling: 22 and 44 at scale 1 with -30 give radius 0 and half
	// height 14.
	return FCollisionShape::MakeCapsule(Radius, FMath::Max(GetScaledCapsuleHalfHeight() + Inflation, Radius));
}
