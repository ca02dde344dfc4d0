#pragma once

#include "Components/SceneComponent.h"

// Which lighting channels a light reaches.
struct FLightingChannels
{
	UPROPERTY(EditAnywhere)
	bool bChannel0 = true;
	UPROPERTY(EditAnywhere)
	bool bChannel1 = false;
	UPROPERTY(EditAnywhere)
	bool bChannel2 = false;
};

// A light source. Nothing is lit; brightness, colour and switches are kept to be read back.
class ULightComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(ULightComponent, USceneComponent)

public:
	ULightComponent();
	explicit ULightComponent(const FObjectInitializer& Initializer);

	void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }
	// The colour is stored in 8 bits; with bSRGB it is encoded as sRGB, as GetLightColor decodes it.
	void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true);
	FLinearColor GetLightColor() const { return FLinearColor(LightColor); }
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }
	void SetAffectsWorld(bool bNewAffectsWorld) { bAffectsWorld = bNewAffectsWorld; }
	void SetLightingChannels(bool bChannel0, bool bChannel1, bool bChannel2);
	// The renderer would pick up a new colour and brightness here; the members already hold them.
	void UpdateColorAndBrightness() {}

	UPROPERTY(EditAnywhere)
	float Intensity = 3.1415927f;
	UPROPERTY(EditAnywhere)
	FColor LightColor = FColor::White;
	UPROPERTY(EditAnywhere)
	bool CastShadows = true;
	UPROPERTY(EditAnywhere)
	bool bAffectsWorld = true;
	UPROPERTY(EditAnywhere)
	FLightingChannels LightingChannels;
};
