/*
 * Keeps a capture's show-only list as weak pointers, so listing a component does not keep it
 * alive.
 */
#include "Components/SceneCaptureComponent.h"

#include "Components/PrimitiveComponent.h"

IMPLEMENT_CLASS(USceneCaptureComponent, "/Script/Engine")

USceneCaptureComponent::USceneCaptureComponent() : USceneCaptureComponent(*FObjectInitializer::GetCurrent()) {}

USceneCaptureComponent::USceneCaptureComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void USceneCaptureComponent::ShowOnlyComponent(UPrimitiveComponent* InComponent)
{
	// A null entry would make the list non-empty, and so restrict the capture, without naming
	// anything to draw.
	if (InComponent)
	{
		ShowOnlyComponents.AddUnique(InComponent);
	}
}

void USceneCaptureComponent::RemoveShowOnlyComponent(UPrimitiveComponent* InComponent)
{
	ShowOnlyComponents.Remove(InComponent);
}

void USceneCaptureComponent::ClearShowOnlyComponents()
{
	ShowOnlyComponents.Empty();
}

TArray<UPrimitiveComponent*> USceneCaptureComponent::GetShowOnlyComponents() const
{
	TArray<UPrimitiveComponent*> Components;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Component : ShowOnlyComponents)
	{
		// Destroyed components are skipped but stay listed: with two entries, one destroyed, this
		// returns one while the list still holds two.
		if (UPrimitiveComponent* Live = Component.Get())
		{
			Components.Add(Live);
		}
	}
	return Components;
}
