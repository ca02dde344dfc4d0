#pragma once

#include "Engine/DecalActor.h"

class UMaterialInterface;

// The mark a bullet leaves where it ends, in one of the materials content gives it.
UCLASS(Abstract)
class AKRAGBulletImpactDecalBase : public ADecalActor
{
	DECLARE_CLASS_BODY(AKRAGBulletImpactDecalBase, ADecalActor)

public:
	void BeginPlay() override;

protected:
	// Content's subclass names its materials here.
	void SetDecalMaterials(const TArray<TObjectPtr<UMaterialInterface>>& Materials) { DecalMaterials = Materials; }

private:
	UPROPERTY(EditDefaultsOnly)
	TArray<TObjectPtr<UMaterialInterface>> DecalMaterials;
};
