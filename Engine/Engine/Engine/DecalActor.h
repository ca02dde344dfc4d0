/*
 * Declares an actor that wraps a decal component and exposes its material.
 */
#pragma once

#include "GameFramework/Actor.h"

class UDecalComponent;
class UMaterialInterface;

// A placed or spawned decal.
class ADecalActor : public AActor
{
	DECLARE_CLASS_BODY(ADecalActor, AActor)

public:
	ADecalActor();
	explicit ADecalActor(const FObjectInitializer& Initializer);

	UDecalComponent* GetDecal() const { return Decal; }
	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial);
	UMaterialInterface* GetDecalMaterial() const;

private:
	// Created in the constructor; the material accessors still allow for it being null.
	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UDecalComponent> Decal;
};
