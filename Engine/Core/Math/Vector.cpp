/*
 * Measures, normalises, limits, rotates and projects vectors, and converts them to rotators,
 * quaternions, text and hashes. Tolerances for normalising are compared with squared lengths,
 * which saves a root when the vector is too short. The orientation conversions all rest on
 * Rotation, which derives pitch and yaw and leaves roll at zero.
 */
#include "Math/Vector.h"

#include "Math/FloatHash.h"
#include "Math/MathStringParser.h"
#include "Math/MathUtility.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector2D.h"
#include "Templates/TypeHash.h"

const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::DownVector(0.0f, 0.0f, -1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::BackwardVector(-1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);
const FVector FVector::LeftVector(0.0f, -1.0f, 0.0f);

FVector::FVector(const FVector2D& V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}

float FVector::Dist2D(const FVector& A, const FVector& B)
{
	return FMath::Sqrt(DistSquared2D(A, B));
}

float FVector::DistSquared2D(const FVector& A, const FVector& B)
{
	return (B - A).SizeSquared2D();
}

float FVector::Size2D() const
{
	return FMath::Sqrt(SizeSquared2D());
}

FVector FVector::GetSignVector() const
{
	// Zero counts as positive, so no component of the result is ever zero.
	return FVector(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f, Z >= 0.0f ? 1.0f : -1.0f);
}

bool FVector::IsNormalized() const
{
	// The squared length is tested, so the margin on the length itself is about half of 0.01:
	// 1.004 passes and 1.006 does not.
	return FMath::Abs(1.0f - SizeSquared()) < 0.01f;
}

bool FVector::IsUniform(float Tolerance) const
{
	// All three pairs are needed, because (1, 0, 2) with a tolerance of 1 passes the first two
	// tests and fails only the last.
	return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
}

bool FVector::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z);
}

bool FVector::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	// A vector that is too short is left unchanged, and the caller learns of it only from the
	// return value.
	if (SquareSum <= Tolerance)
	{
		return false;
	}
	*this *= FMath::InvSqrt(SquareSum);
	return true;
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
	const float SquareSum = SizeSquared2D();
	// A vector already of unit length in the plane keeps its exact X and Y, free of rounding from
	// InvSqrt.
	if (SquareSum == 1.0f)
	{
		return FVector(X, Y, 0.0f);
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.0f);
}

FVector FVector::GetClampedToSize(float MinSize, float MaxSize) const
{
	const float VectorSize = Size();
	// A vector with almost no length has no direction to stretch, so it gives zero even when
	// MinSize is positive. Otherwise (3, 4, 0) with a maximum of 2 becomes (1.2, 1.6, 0).
	const FVector Direction = VectorSize > SMALL_NUMBER ? *this / VectorSize : ZeroVector;
	return Direction * FMath::Clamp(VectorSize, MinSize, MaxSize);
}

FVector FVector::BoundToCube(float Radius) const
{
	return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius),
	               FMath::Clamp(Z, -Radius, Radius));
}

FVector FVector::RotateAngleAxis(float AngleDeg, const FVector& Axis) const
{
	// Rodrigues' formula: a positive angle about Z turns X towards Y, as yaw does.
	float S = 0.0f;
	float C = 0.0f;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
	// Axis must have unit length, or the result is scaled and skewed.
	return *this * C + (Axis ^ *this) * S + Axis * ((Axis | *this) * (1.0f - C));
}

FVector FVector::MirrorByVector(const FVector& MirrorNormal) const
{
	// MirrorNormal must have unit length. Mirroring (1, -1, 0) by (0, 1, 0) gives (1, 1, 0).
	return *this - MirrorNormal * (2.0f * (*this | MirrorNormal));
}

FVector FVector::ProjectOnTo(const FVector& A) const
{
	// Dividing by A | A allows an A of any length except zero: (2, 3, 0) onto (4, 0, 0) gives 8 /
	// 16 of A, or (2, 0, 0).
	return A * ((*this | A) / (A | A));
}

float FVector::HeadingAngle() const
{
	// In radians, whereas Rotation gives the same angle in degrees as its yaw.
	return FMath::Atan2(Y, X);
}

FRotator FVector::Rotation() const
{
	// The planar length is never negative, which keeps pitch within -90 to 90. A direction says
	// nothing about roll.
	return FRotator(FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D())), FMath::RadiansToDegrees(FMath::Atan2(Y, X)),
	                0.0f);
}

FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}

FQuat FVector::ToOrientationQuat() const
{
	return Rotation().Quaternion();
}

FString FVector::ToString() const
{
	// Three decimals are kept, so reading the text back with InitFromString loses finer digits.
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

bool FVector::InitFromString(const FString& Text)
{
	// Filled first and copied only on success, so failed parsing leaves this vector as it was.
	FVector Parsed;
	if (!FMathStringParser::ParseFloat(Text, TEXT("X="), Parsed.X) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("Y="), Parsed.Y) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("Z="), Parsed.Z))
	{
		return false;
	}
	*this = Parsed;
	return true;
}

uint32 GetTypeHash(const FVector& Vector)
{
	return HashCombine(HashCombine(GetFloatHash(Vector.X), GetFloatHash(Vector.Y)), GetFloatHash(Vector.Z));
}
