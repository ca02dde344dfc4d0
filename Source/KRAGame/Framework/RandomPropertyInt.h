#pragma once

#include "Curves/CurveFloat.h"

// An integer gun property: a base value plus what the spent points buy on the curve.
USTRUCT(BlueprintType)
struct FRandomPropertyInt
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 BaseValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRuntimeFloatCurve PointBuyValueCurve;
};
