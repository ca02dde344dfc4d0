/*
 * Does arithmetic, wrapping, conversion and comparison on orientations held as three angles in
 * degrees. The arithmetic works on each angle alone and does not wrap, so 350 + 20 stays 370 until
 * Normalize or Clamp; Equals and IsZero wrap for themselves. Vectors are rotated through
 * FRotationMatrix, while the inverse goes through a quaternion, because negating the three angles
 * does not in general undo turns made in sequence.
 */
#include "Math/Rotator.h"

#include "Math/MathStringParser.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"

const FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FRotator& FRotator::operator+=(const FRotator& R)
{
	Pitch += R.Pitch;
	Yaw += R.Yaw;
	Roll += R.Roll;
	return *this;
}

FRotator& FRotator::operator-=(const FRotator& R)
{
	Pitch -= R.Pitch;
	Yaw -= R.Yaw;
	Roll -= R.Roll;
	return *this;
}

FRotator& FRotator::operator*=(float Scale)
{
	Pitch *= Scale;
	Yaw *= Scale;
	Roll *= Scale;
	return *this;
}

float FRotator::ClampAxis(float Angle)
{
	// Fmod keeps the sign of its input, so -450 becomes -90 here and 270 after the correction
	// below.
	Angle = FMath::Fmod(Angle, 360.0f);
	if (Angle < 0.0f)
	{
		Angle += 360.0f;
		// A tiny negative angle rounds up to exactly 360 here, which belongs to 0.
		if (Angle >= 360.0f)
		{
			Angle = 0.0f;
		}
	}
	return Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	// The strict comparison keeps 180 as it is, and -180 also ends there because ClampAxis has
	// already made it 180. An angle of 270 becomes -90.
	if (Angle > 180.0f)
	{
		Angle -= 360.0f;
	}
	return Angle;
}

FRotator FRotator::MakeFromEuler(const FVector& Euler)
{
	return FRotator(Euler.Y, Euler.Z, Euler.X);
}

FVector FRotator::Vector() const
{
	// Unwinding first keeps the sines accurate for angles that have wound up over many turns.
	float SP = 0.0f;
	float CP = 0.0f;
	float SY = 0.0f;
	float CY = 0.0f;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.0f)));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.0f)));
	// Roll turns about this very axis, so it plays no part, and the result matches the first row
	// of the rotation matrix.
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	// Quaternions take half angles, so the factor halves and converts in one step: 90 degrees
	// becomes PI / 4.
	const float HalfDegreesToRadians = PI / 360.0f;
	float SP = 0.0f;
	float CP = 0.0f;
	float SY = 0.0f;
	float CY = 0.0f;
	float SR = 0.0f;
	float CR = 0.0f;
	FMath::SinCos(&SP, &CP, FMath::Fmod(Pitch, 360.0f) * HalfDegreesToRadians);
	FMath::SinCos(&SY, &CY, FMath::Fmod(Yaw, 360.0f) * HalfDegreesToRadians);
	FMath::SinCos(&SR, &CR, FMath::Fmod(Roll, 360.0f) * HalfDegreesToRadians);

	// The product yaw * pitch * roll, where pitch and roll turn the opposite way to the right-hand rule.
	return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY,
	             CR * CP * CY + SR * SP * SY);
}

FVector FRotator::Euler() const
{
	return FVector(Roll, Pitch, Yaw);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The transpose of a pure rotation is its inverse, which avoids a general matrix inversion.
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FVector FRotator::GetRightVector() const
{
	return FRotationMatrix(*this).GetScaledAxis(EAxis::Y);
}

FVector FRotator::GetUpVector() const
{
	return FRotationMatrix(*this).GetScaledAxis(EAxis::Z);
}

FRotator FRotator::GetNormalized() const
{
	return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

void FRotator::Normalize()
{
	*this = GetNormalized();
}

FRotator FRotator::Clamp() const
{
	return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}

// Changes this rotator in place and returns a copy of the result, unlike operator+, which leaves
// it alone.
FRotator FRotator::Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
{
	Pitch += DeltaPitch;
	Yaw += DeltaYaw;
	Roll += DeltaRoll;
	return *this;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	// The difference is wrapped, not the inputs, so angles on both sides of the seam compare well:
	// 179 and -179 differ by 358, which wraps to -2.
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
	       FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return Equals(ZeroRotator, Tolerance);
}

bool FRotator::IsZero() const
{
	// Whole turns such as 360 or -720 count as zero, but there is no tolerance as in IsNearlyZero.
	return ClampAxis(Pitch) == 0.0f && ClampAxis(Yaw) == 0.0f && ClampAxis(Roll) == 0.0f;
}

bool FRotator::ContainsNaN() const
{
	// Infinite angles are reported as well as NaN.
	return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

bool FRotator::InitFromString(const FString& Text)
{
	// Parsing into a temporary leaves this rotator unchanged when one of the angles cannot be
	// read.
	FRotator Parsed;
	if (!FMathStringParser::ParseFloat(Text, TEXT("P="), Parsed.Pitch) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("Y="), Parsed.Yaw) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("R="), Parsed.Roll))
	{
		return false;
	}
	*this = Parsed;
	return true;
}
