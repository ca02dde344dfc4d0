/*
 * Builds a point light actor whose light component is also its root, so moving the actor moves the
 * light.
 */
#include "Engine/PointLight.h"

#include "Components/PointLightComponent.h"

IMPLEMENT_CLASS(APointLight, "/Script/Engine")

APointLight::APointLight() : APointLight(*FObjectInitializer::GetCurrent()) {}

APointLight::APointLight(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PointLightComponent = CreateDefaultSubobject<UPointLightComponent>(TEXT("LightComponent0"));
	RootComponent = PointLightComponent.Get();
}
