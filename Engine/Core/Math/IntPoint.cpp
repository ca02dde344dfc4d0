/*
 * Carries out the in-place arithmetic, component-wise minimum and maximum, length, text form and
 * hash of FIntPoint. The compound operators change the point and return it for chaining, while
 * ComponentMin and ComponentMax build a new one.
 */
#include "Math/IntPoint.h"

#include "Math/MathUtility.h"
#include "Templates/TypeHash.h"

const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

FIntPoint& FIntPoint::operator+=(const FIntPoint& Other)
{
	X += Other.X;
	Y += Other.Y;
	return *this;
}

FIntPoint& FIntPoint::operator-=(const FIntPoint& Other)
{
	X -= Other.X;
	Y -= Other.Y;
	return *this;
}

FIntPoint& FIntPoint::operator*=(int32 Scale)
{
	X *= Scale;
	Y *= Scale;
	return *this;
}

// Divisor must not be zero.
FIntPoint& FIntPoint::operator/=(int32 Divisor)
{
	X /= Divisor;
	Y /= Divisor;
	return *this;
}

FIntPoint FIntPoint::ComponentMin(const FIntPoint& Other) const
{
	return FIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y));
}

FIntPoint FIntPoint::ComponentMax(const FIntPoint& Other) const
{
	return FIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y));
}

int32 FIntPoint::GetMax() const
{
	return FMath::Max(X, Y);
}

int32 FIntPoint::GetMin() const
{
	return FMath::Min(X, Y);
}

int32 FIntPoint::Size() const
{
	// Widening before the multiplication keeps the squares exact: 50000 squared is 2.5 billion,
	// more than an int32 holds.
	const int64 SquaredSize = static_cast<int64>(X) * X + static_cast<int64>(Y) * Y;
	// The fraction is dropped, so (1, 1) has size 1.
	return FMath::TruncToInt(FMath::Sqrt(static_cast<float>(SquaredSize)));
}

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}

uint32 GetTypeHash(const FIntPoint& Point)
{
	return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y));
}
