/*
 * Gives the point light its own default brightness and stores its attenuation radius.
 */
#include "Components/PointLightComponent.h"

IMPLEMENT_CLASS(UPointLightComponent, "/Script/Engine")

UPointLightComponent::UPointLightComponent() : UPointLightComponent(*FObjectInitializer::GetCurrent()) {}

UPointLightComponent::UPointLightComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Replaces the base class default of 3.1415927.
	Intensity = 5000.0f;
}

void UPointLightComponent::SetAttenuationRadius(float NewRadius, bool)
{
	AttenuationRadius = NewRadius;
}
