#pragma once

#include "Engine/DataAsset.h"

// A plain list of texts for content to read.
UCLASS(BlueprintType)
class UStringArrayDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UStringArrayDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FString> Strings;
};
