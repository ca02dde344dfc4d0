/*
 * Stores a light's colour and channel switches in its members, for other code to read back.
 */
#include "Components/LightComponent.h"

IMPLEMENT_CLASS(ULightComponent, "/Script/Engine")

ULightComponent::ULightComponent() : ULightComponent(*FObjectInitializer::GetCurrent()) {}

ULightComponent::ULightComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void ULightComponent::SetLightColor(FLinearColor NewLightColor, bool bSRGB)
{
	// GetLightColor decodes as sRGB, so only a colour stored with bSRGB true reads back nearly
	// unchanged.
	LightColor = NewLightColor.ToFColor(bSRGB);
}

void ULightComponent::SetLightingChannels(bool bChannel0, bool bChannel1, bool bChannel2)
{
	LightingChannels.bChannel0 = bChannel0;
	LightingChannels.bChannel1 = bChannel1;
	LightingChannels.bChannel2 = bChannel2;
}
