#pragma once

#include "Curves/CurveFloat.h"
#include "Engine/DataAsset.h"

// The chance of the elevator room behind a newly entered room, read at the floor's completion total.
USTRUCT(BlueprintType)
struct FProcGenElevatorCurveDataDefinition
{
	UPROPERTY(EditAnywhere)
	FRuntimeFloatCurve ElevatorProbabilityCurve;
};

// One curve per floor, taken in turn and starting over when the list runs out.
UCLASS(BlueprintType)
class UProcGenElevatorCurvesDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UProcGenElevatorCurvesDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere)
	TArray<FProcGenElevatorCurveDataDefinition> ElevatorCurves;
};
