#include "Framework/MathUtils.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UMathUtils, KRAGAME_PACKAGE)

float UMathUtils::AngleBetweenVectors(const FVector& A, const FVector& B)
{
	// Acos clamps the dot product, which rounding may push just past one.
	const float Dot = A.GetSafeNormal() | B.GetSafeNormal();
	return FMath::RadiansToDegrees(FMath::Acos(Dot));
}

float UMathUtils::AngleLerp(float InCurrent, float InDesired, float InProportion)
{
	float Delta = InDesired - InCurrent;
	if (Delta > 180.0f)
	{
		Delta -= 360.0f;
	}
	else if (Delta < -180.0f)
	{
		Delta += 360.0f;
	}
	return FMath::FixedTurn(InCurrent, InDesired, Delta * InProportion);
}
