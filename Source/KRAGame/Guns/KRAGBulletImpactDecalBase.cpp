#include "Guns/KRAGBulletImpactDecalBase.h"

#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "Materials/MaterialInterface.h"

IMPLEMENT_ABSTRACT_CLASS(AKRAGBulletImpactDecalBase, KRAGAME_PACKAGE)

void AKRAGBulletImpactDecalBase::BeginPlay()
{
	Super::BeginPlay();
	// A cosmetic choice, so it comes from the unnamed stream.
	if (const TObjectPtr<UMaterialInterface>* Material = URandomUtils::RandomArrayElement(DecalMaterials, NAME_None))
	{
		SetDecalMaterial(*Material);
	}
}
