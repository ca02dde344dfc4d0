/*
 * Forwards blendable changes to the component's own PostProcessSettings, which keeps the list;
 * objects and weights are passed on unchecked, so any rule about null or repeated objects lies
 * there.
 */
#include "Camera/CameraComponent.h"

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine")

UCameraComponent::UCameraComponent() : UCameraComponent(*FObjectInitializer::GetCurrent()) {}

UCameraComponent::UCameraComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UCameraComponent::AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight)
{
	PostProcessSettings.AddBlendable(InBlendableObject, InWeight);
}

void UCameraComponent::RemoveBlendable(UObject* InBlendableObject)
{
	PostProcessSettings.RemoveBlendable(InBlendableObject);
}
