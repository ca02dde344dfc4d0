/*
 * Fills a matrix with the axes turned by a rotator as its rows and Origin as its translation.
 */
#include "Math/RotationTranslationMatrix.h"

#include "Math/MathUtility.h"

FRotationTranslationMatrix::FRotationTranslationMatrix(const FRotator& Rotation, const FVector& Origin)
{
	float SP = 0.0f;
	float CP = 0.0f;
	float SY = 0.0f;
	float CY = 0.0f;
	float SR = 0.0f;
	float CR = 0.0f;
	// Whole turns are removed before the conversion to radians, so 725 degrees is evaluated as 5.
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Rotation.Pitch, 360.0f)));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Rotation.Yaw, 360.0f)));
	FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(FMath::Fmod(Rotation.Roll, 360.0f)));

	SetAxes(FVector(CP * CY, CP * SY, SP), FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP),
	        FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP));
	SetOrigin(Origin);
}
