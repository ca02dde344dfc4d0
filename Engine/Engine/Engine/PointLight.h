/*
 * Declares an actor that carries one point light component, created by its constructor and handed
 * out through GetLightComponent.
 */
#pragma once

#include "GameFramework/Actor.h"

class UPointLightComponent;

// A placed or spawned point light.
class APointLight : public AActor
{
	DECLARE_CLASS_BODY(APointLight, AActor)

public:
	APointLight();
	explicit APointLight(const FObjectInitializer& Initializer);

	UPointLightComponent* GetLightComponent() const { return PointLightComponent; }

	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UPointLightComponent> PointLightComponent;
};
