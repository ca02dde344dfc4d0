/*
 * Implements an axis-aligned box held as two corners and a validity flag. Boxes grow point by
 * point through operator+=, which the point-array constructor and TransformBy both rely on.
 * Queries compare each axis separately, and operations with no meaningful result return a default
 * box.
 */
#include "Math/Box.h"

#include "Math/MathUtility.h"
#include "Math/Transform.h"

FBox::FBox(const TArray<FVector>& Points)
{
	for (const FVector& Point : Points)
	{
		*this += Point;
	}
}

FBox FBox::BuildAABB(const FVector& Origin, const FVector& Extent)
{
	return FBox(Origin - Extent, Origin + Extent);
}

FBox& FBox::operator+=(const FVector& Other)
{
	// The first point becomes both corners; merging it with the stored corners would let the
	// values of an invalid box into the result.
	if (!IsValid)
	{
		*this = FBox(Other, Other);
		return *this;
	}
	Min = Min.ComponentMin(Other);
	Max = Max.ComponentMax(Other);
	return *this;
}

FBox FBox::operator+(const FVector& Other) const
{
	return FBox(*this) += Other;
}

bool FBox::operator==(const FBox& Other) const
{
	return IsValid == Other.IsValid && Min == Other.Min && Max == Other.Max;
}

FVector FBox::GetSize() const
{
	return Max - Min;
}

void FBox::GetCenterAndExtents(FVector& OutCenter, FVector& OutExtents) const
{
	OutCenter = GetCenter();
	OutExtents = GetExtent();
}

float FBox::GetVolume() const
{
	const FVector Size = GetSize();
	return Size.X * Size.Y * Size.Z;
}

FBox FBox::MoveTo(const FVector& Destination) const
{
	return ShiftBy(Destination - GetCenter());
}

FBox FBox::TransformBy(const FTransform& Transform) const
{
	if (!IsValid)
	{
		return FBox();
	}
	FBox Result;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Each bit of Corner picks one axis: 5 is binary 101, so it takes Max.X, Min.Y and Max.Z.
		// All eight are needed because a rotation can make any corner the extreme one.
		const FVector Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Result += Transform.TransformPosition(Point);
	}
	return Result;
}

bool FBox::IsInside(const FVector& Point) const
{
	return Point.X > Min.X && Point.X < Max.X && Point.Y > Min.Y && Point.Y < Max.Y && Point.Z > Min.Z &&
	       Point.Z < Max.Z;
}

bool FBox::IsInsideOrOn(const FVector& Point) const
{
	return Point.X >= Min.X && Point.X <= Max.X && Point.Y >= Min.Y && Point.Y <= Max.Y && Point.Z >= Min.Z &&
	       Point.Z <= Max.Z;
}

bool FBox::IsInside(const FBox& Other) const
{
	// Two opposite corners are enough for axis-aligned boxes. The test is strict, so a box is not
	// inside itself.
	return IsInside(Other.Min) && IsInside(Other.Max);
}

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox();
	}
	return FBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
}

FVector FBox::GetClosestPointTo(const FVector& Point) const
{
	// Clamps each axis. For a box from 0 to 10, the point (12, 5, -3) gives (10, 5, 0), a squared
	// distance of 13; a point within the box gives itself and so 0.
	return Point.ComponentMax(Min).ComponentMin(Max);
}

float FBox::ComputeSquaredDistanceToPoint(const FVector& Point) const
{
	return FVector::DistSquared(Point, GetClosestPointTo(Point));
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"),
	                       *Min.ToString(), *Max.ToString());
}
