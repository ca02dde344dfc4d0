/*
 * Gives a volume a scaled box shape that starts static, query-only and overlapping on all
 * channels.
 */
#include "Components/BrushComponent.h"

IMPLEMENT_CLASS(UBrushComponent, "/Script/Engine")

UBrushComponent::UBrushComponent() : UBrushComponent(*FObjectInitializer::GetCurrent()) {}

UBrushComponent::UBrushComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Mobility = EComponentMobility::Static;
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionResponseToAllChannels(ECR_Overlap);
	SetGenerateOverlapEvents(false);
}

FCollisionShape UBrushComponent::GetCollisionShape(float Inflation) const
{
	const FVector Extent = GetScaledBrushExtent() + FVector(Inflation);
	// Each axis is floored at 0: 100 with an inflation of -120 gives 0, not -20.
	return FCollisionShape::MakeBox(Extent.ComponentMax(FVector::ZeroVector));
}
