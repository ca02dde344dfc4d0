/*
 * Registers the spot light class and routes default construction through the constructor that
 * takes an initializer.
 */
#include "Components/SpotLightComponent.h"

IMPLEMENT_CLASS(USpotLightComponent, "/Script/Engine")

USpotLightComponent::USpotLightComponent() : USpotLightComponent(*FObjectInitializer::GetCurrent()) {}

USpotLightComponent::USpotLightComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}
