#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"

// Angle helpers of the wall run.
UCLASS()
class UMathUtils : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UMathUtils, UBlueprintFunctionLibrary)

public:
	// Degrees between the directions; 90 when either is a zero vector.
	UFUNCTION(BlueprintPure)
	static float AngleBetweenVectors(const FVector& A, const FVector& B);
	// InCurrent turned the short way round towards InDesired by InProportion of the arc between them, in
	// [0, 360).
	UFUNCTION(BlueprintPure)
	static float AngleLerp(float InCurrent, float InDesired, float InProportion);
};
