/*
 * Declares a light with a radius, a source size and a unit for its intensity, all plain stored
 * values on top of the base light's.
 */
#pragma once

#include "Components/LightComponent.h"

enum class ELightUnits : uint8
{
	Unitless,
	Candelas,
	Lumens
};

// A light that shines in every direction from its location, out to its attenuation radius.
class UPointLightComponent : public ULightComponent
{
	DECLARE_CLASS_BODY(UPointLightComponent, ULightComponent)

public:
	UPointLightComponent();
	explicit UPointLightComponent(const FObjectInitializer& Initializer);

	void SetAttenuationRadius(float NewRadius, bool bAffectsPrimitives = true);
	void SetSourceRadius(float NewValue) { SourceRadius = NewValue; }
	// Changes the unit alone; the number in Intensity is not converted.
	void SetIntensityUnits(ELightUnits NewIntensityUnits) { IntensityUnits = NewIntensityUnits; }

	UPROPERTY(EditAnywhere)
	float AttenuationRadius = 1000.0f;
	UPROPERTY(EditAnywhere)
	float SourceRadius = 0.0f;
	UPROPERTY(EditAnywhere)
	ELightUnits IntensityUnits = ELightUnits::Unitless;
};
