#pragma once

#include "Curves/CurveFloat.h"

// A value by floor with a random spread of up to Deviation either way.
USTRUCT(BlueprintType)
struct FDeviatedFloatCurve
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Deviation = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRuntimeFloatCurve Curve;

	// One draw in [v - Deviation, v + Deviation) around the curve's value v at X.
	float Resolve(int32 X, FName StreamName) const;
};
