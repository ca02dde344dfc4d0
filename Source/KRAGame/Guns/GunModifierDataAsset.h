#pragma once

#include "Engine/DataAsset.h"

class UGunModifier;

// The candidates of the modifier draw; each class's default object names its modifier, its cost and its filters.
UCLASS(BlueprintType)
class UGunModifierDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UGunModifierDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<TSubclassOf<UGunModifier>> GunModifierClasses;
};
