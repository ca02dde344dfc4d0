/*
 * Implements the parts of the 2D vector that need other math headers or more than a one-line body.
 * Distances and lengths reduce to SizeSquared, and scalar division reduces to one reciprocal.
 * Normalising and clamping to a length are passed on to FMath. Text conversion writes labelled
 * components and reads them back by the same labels.
 */
#include "Math/Vector2D.h"

#include "Math/FloatHash.h"
#include "Math/IntPoint.h"
#include "Math/MathStringParser.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

const FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
const FVector2D FVector2D::UnitVector(1.0f, 1.0f);

// Floats hold whole numbers exactly only up to 2^24, so larger coordinates may be rounded.
FVector2D::FVector2D(const FIntPoint& Point) : X(static_cast<float>(Point.X)), Y(static_cast<float>(Point.Y)) {}

FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}

// One division and two multiplications; Scale must not be zero for a finite result.
FVector2D FVector2D::operator/(float Scale) const
{
	const float InvScale = 1.0f / Scale;
	return FVector2D(X * InvScale, Y * InvScale);
}

FVector2D& FVector2D::operator+=(const FVector2D& V)
{
	X += V.X;
	Y += V.Y;
	return *this;
}

FVector2D& FVector2D::operator-=(const FVector2D& V)
{
	X -= V.X;
	Y -= V.Y;
	return *this;
}

FVector2D& FVector2D::operator*=(const FVector2D& V)
{
	X *= V.X;
	Y *= V.Y;
	return *this;
}

FVector2D& FVector2D::operator/=(const FVector2D& V)
{
	X /= V.X;
	Y /= V.Y;
	return *this;
}

FVector2D& FVector2D::operator*=(float Scale)
{
	X *= Scale;
	Y *= Scale;
	return *this;
}

FVector2D& FVector2D::operator/=(float Scale)
{
	return *this *= 1.0f / Scale;
}

// Index 0 is X; every other value refers to Y.
float& FVector2D::operator[](int32 Index)
{
	return Index == 0 ? X : Y;
}

float FVector2D::operator[](int32 Index) const
{
	return Index == 0 ? X : Y;
}

float FVector2D::Distance(const FVector2D& A, const FVector2D& B)
{
	return FMath::Sqrt(DistSquared(A, B));
}

float FVector2D::DistSquared(const FVector2D& A, const FVector2D& B)
{
	return (B - A).SizeSquared();
}

FVector2D FVector2D::Max(const FVector2D& A, const FVector2D& B)
{
	return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y));
}

FVector2D FVector2D::Min(const FVector2D& A, const FVector2D& B)
{
	return FVector2D(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y));
}

float FVector2D::Size() const
{
	return FMath::Sqrt(SizeSquared());
}

float FVector2D::GetMax() const
{
	return FMath::Max(X, Y);
}

float FVector2D::GetMin() const
{
	return FMath::Min(X, Y);
}

float FVector2D::GetAbsMax() const
{
	return GetAbs().GetMax();
}

FVector2D FVector2D::GetAbs() const
{
	return FVector2D(FMath::Abs(X), FMath::Abs(Y));
}

// Never returns a zero component: 0 and -0 both count as positive, so (0, -3) gives (1, -1).
FVector2D FVector2D::GetSignVector() const
{
	return FVector2D(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f);
}

// Bounds each component separately, so the accepted region is a square, not a circle.
bool FVector2D::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
}

bool FVector2D::Equals(const FVector2D& V, float Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
}

// True for infinities as well as NaN, since it asks whether each component is finite.
bool FVector2D::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y);
}

// Has no success result: a vector too short to normalise becomes zero instead of keeping its
// value.
void FVector2D::Normalize(float Tolerance)
{
	*this = GetSafeNormal(Tolerance);
}

FVector2D FVector2D::GetSafeNormal(float Tolerance) const
{
	return FMath::GetSafeNormal(*this, Tolerance);
}

FVector2D FVector2D::GetClampedToMaxSize(float MaxSize) const
{
	return FMath::GetClampedToMaxSize(*this, MaxSize);
}

// Limits each axis on its own, which can change the direction: (10, 1) clamped to the range 0 to 5
// becomes (5, 1).
FVector2D FVector2D::ClampAxes(float MinAxisValue, float MaxAxisValue) const
{
	return FVector2D(FMath::Clamp(X, MinAxisValue, MaxAxisValue), FMath::Clamp(Y, MinAxisValue, MaxAxisValue));
}

// Standard rotation matrix. For (1, 0) and 90 degrees the sine is 1 and the cosine 0, which gives
// (0, 1) up to rounding.
FVector2D FVector2D::GetRotated(float AngleDeg) const
{
	float S = 0.0f;
	float C = 0.0f;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
	return FVector2D(C * X - S * Y, S * X + C * Y);
}

// Keeps three decimals, so reading the text back may not restore the exact value.
FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}

bool FVector2D::InitFromString(const FString& Text)
{
	// Parsing into a temporary keeps this vector unchanged when only one component can be read.
	FVector2D Parsed;
	if (!FMathStringParser::ParseFloat(Text, TEXT("X="), Parsed.X) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("Y="), Parsed.Y))
	{
		return false;
	}
	*this = Parsed;
	return true;
}

// operator== treats 0 and -0 as equal, so this relies on GetFloatHash giving both the same hash.
uint32 GetTypeHash(const FVector2D& Vector)
{
	return HashCombine(GetFloatHash(Vector.X), GetFloatHash(Vector.Y));
}
