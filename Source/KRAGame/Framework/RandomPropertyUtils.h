#pragma once

#include "Framework/RandomPropertyFloat.h"
#include "Framework/RandomPropertyInt.h"
#include "Kismet/BlueprintFunctionLibrary.h"

// Turns spent points into gun properties.
UCLASS()
class URandomPropertyUtils : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(URandomPropertyUtils, UBlueprintFunctionLibrary)

public:
	// The curve at BuyPoints plus the base value, summed in float and truncated toward zero once.
	UFUNCTION(BlueprintCallable)
	static int32 ResolveRandomPropertyInt(const FRandomPropertyInt& Property, int32 BuyPoints);

	UFUNCTION(BlueprintCallable)
	static float ResolveRandomPropertyFloat(const FRandomPropertyFloat& Property, int32 BuyPoints);
};
