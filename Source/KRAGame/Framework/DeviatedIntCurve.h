#pragma once

#include "Curves/CurveFloat.h"

// An integer by floor with a random spread of up to Deviation either way.
USTRUCT(BlueprintType)
struct FDeviatedIntCurve
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Deviation = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRuntimeFloatCurve Curve;

	// The curve at X truncated toward zero, plus a draw in [-Deviation, Deviation] when bRandomize is set.
	int32 Resolve(int32 X, bool bRandomize, FName StreamName) const;
};
