#pragma once

#include "Components/SceneComponent.h"
#include "Engine/Scene.h"

// A point of view on an actor: the player camera manager looks through the view target's active camera.
class UCameraComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UCameraComponent, USceneComponent)

public:
	UCameraComponent();
	explicit UCameraComponent(const FObjectInitializer& Initializer);

	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	void SetPostProcessBlendWeight(float InPostProcessBlendWeight)
	{
		PostProcessBlendWeight = InPostProcessBlendWeight;
	}
	void AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight = 1.0f);
	void RemoveBlendable(UObject* InBlendableObject);

	// Horizontal, in degrees.
	UPROPERTY(EditAnywhere)
	float FieldOfView = 90.0f;
	UPROPERTY(EditAnywhere)
	float AspectRatio = 1.777778f;
	// The camera takes the pawn's view rotation rather than its own.
	UPROPERTY(EditAnywhere)
	bool bUsePawnControlRotation = false;
	UPROPERTY(EditAnywhere)
	float PostProcessBlendWeight = 1.0f;
	UPROPERTY(EditAnywhere)
	FPostProcessSettings PostProcessSettings;
};
