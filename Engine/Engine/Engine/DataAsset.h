#pragma once

#include "CoreUObject.h"

// Content's tuning data: one object per asset, loaded by path.
class UDataAsset : public UObject
{
	DECLARE_CLASS_BODY(UDataAsset, UObject)
};

class UPrimaryDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UPrimaryDataAsset, UDataAsset)
};
