#pragma once

#include "Components/PointLightComponent.h"

// A point light narrowed to a cone along its forward axis.
class USpotLightComponent : public UPointLightComponent
{
	DECLARE_CLASS_BODY(USpotLightComponent, UPointLightComponent)

public:
	USpotLightComponent();
	explicit USpotLightComponent(const FObjectInitializer& Initializer);

	void SetInnerConeAngle(float NewInnerConeAngle) { InnerConeAngle = NewInnerConeAngle; }
	void SetOuterConeAngle(float NewOuterConeAngle) { OuterConeAngle = NewOuterConeAngle; }

	// Degrees from the axis.
	UPROPERTY(EditAnywhere)
	float InnerConeAngle = 0.0f;
	UPROPERTY(EditAnywhere)
	float OuterConeAngle = 44.0f;
};
