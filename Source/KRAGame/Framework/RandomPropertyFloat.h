#pragma once

#include "Curves/CurveFloat.h"

// A floating-point gun property: a base value plus what the spent points buy on the curve.
USTRUCT(BlueprintType)
struct FRandomPropertyFloat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BaseValue = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRuntimeFloatCurve PointBuyValueCurve;
};
