#pragma once

#include "Engine/DataAsset.h"
#include "Guns/GunArchetype.h"

// A list of gun archetypes. Its order matters: the generator unlocks archetypes from the front as floors rise.
UCLASS(BlueprintType)
class UGunArchetypeAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UGunArchetypeAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FGunArchetype> GunArchetypes;
};
