#pragma once

#include "Components/SceneComponent.h"
#include "Engine/TimerHandle.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

// A material projected onto the surfaces in a box. Nothing is drawn; the material, size and fades are kept, and a
// fade out or life span ends on world time by destroying the decal (and, when asked, its owner).
class UDecalComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UDecalComponent, USceneComponent)

public:
	UDecalComponent();
	explicit UDecalComponent(const FObjectInitializer& Initializer);

	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial);
	UMaterialInterface* GetDecalMaterial() const { return DecalMaterial.Get(); }
	// A dynamic instance of the decal material (the existing one when it already is dynamic), put in its place.
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance();
	void SetSortOrder(int32 Value) { SortOrder = Value; }
	void SetFadeScreenSize(float NewFadeScreenSize) { FadeScreenSize = NewFadeScreenSize; }
	// After StartDelay the decal fades over Duration, then it is destroyed, with its owner when asked.
	void SetFadeOut(float StartDelay, float Duration, bool DestroyOwnerAfterFade = true);
	void SetFadeIn(float StartDelay, float Duration);
	// Destroys the decal after that many seconds; 0 or less keeps it.
	void SetLifeSpan(float LifeSpan);
	float GetFadeStartDelay() const { return FadeStartDelay; }
	float GetFadeDuration() const { return FadeDuration; }
	float GetFadeInStartDelay() const { return FadeInStartDelay; }
	float GetFadeInDuration() const { return FadeInDuration; }

	void OnUnregister() override;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UMaterialInterface> DecalMaterial;
	// Half extents of the projection box.
	UPROPERTY(EditAnywhere)
	FVector DecalSize = FVector(128.0f, 256.0f, 256.0f);
	UPROPERTY(EditAnywhere)
	int32 SortOrder = 0;
	UPROPERTY(EditAnywhere)
	float FadeScreenSize = 0.01f;
	UPROPERTY(EditAnywhere)
	bool bDestroyOwnerAfterFade = true;

private:
	void HandleLifeSpanExpired();

	float FadeStartDelay = 0.0f;
	float FadeDuration = 0.0f;
	float FadeInStartDelay = 0.0f;
	float FadeInDuration = 0.0f;
	FTimerHandle TimerHandle_DestroyDecalComponent;
};
