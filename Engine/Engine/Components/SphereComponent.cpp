/*
 * Resizes a sphere collision shape and hands it to collision code scaled and optionally inflated.
 */
#include "Components/SphereComponent.h"

IMPLEMENT_CLASS(USphereComponent, "/Script/Engine")

USphereComponent::USphereComponent() : USphereComponent(*FObjectInitializer::GetCurrent()) {}

USphereComponent::USphereComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	OnCollisionShapeChanged(bUpdateOverlaps);
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	// Negative inflation shrinks the sphere to nothing at most: radius 32 at scale 0.5, inflated
	// by -20, gives 0 rather than -4.
	return FCollisionShape::MakeSphere(FMath::Max(GetScaledSphereRadius() + Inflation, 0.0f));
}
