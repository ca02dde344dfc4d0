#pragma once

#include "Engine/DataAsset.h"

class ABulletBase;

// The bullet classes a generated gun may fire; each gun gets one of them, drawn at random.
UCLASS(BlueprintType)
class UBulletTypesDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UBulletTypesDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<ABulletBase>> BulletTypes;
};
