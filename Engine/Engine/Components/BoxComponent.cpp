/*
 * Keeps a box's size and notifies the base class when SetBoxExtent changes it.
 */
#include "Components/BoxComponent.h"

IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine")

UBoxComponent::UBoxComponent() : UBoxComponent(*FObjectInitializer::GetCurrent()) {}

UBoxComponent::UBoxComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	OnCollisionShapeChanged(bUpdateOverlaps);
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	const FVector Extent = GetScaledBoxExtent() + FVector(Inflation);
	// Deflation stops at 0 on each axis: 32 with -40 gives 0, not -8.
	return FCollisionShape::MakeBox(Extent.ComponentMax(FVector::ZeroVector));
}
