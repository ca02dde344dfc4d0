#pragma once

#include "Containers/Array.h"
#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/Vector.h"

struct FTransform;

// An axis-aligned box. A default box is empty (invalid) until a point or box is added to it.
struct FBox
{
	FVector Min;
	FVector Max;
	bool IsValid = false;

	constexpr FBox() = default;
	FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}
	explicit FBox(const TArray<FVector>& Points);

	static FBox BuildAABB(const FVector& Origin, const FVector& Extent);

	FBox& operator+=(const FVector& Other);
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FVector& Other) const;
	FBox operator+(const FBox& Other) const;
	bool operator==(const FBox& Other) const;
	bool operator!=(const FBox& Other) const { return !(*this == Other); }

	FVector GetCenter() const;
	// Half the size.
	FVector GetExtent() const;
	FVector GetSize() const;
	void GetCenterAndExtents(FVector& OutCenter, FVector& OutExtents) const;
	float GetVolume() const;

	FBox ExpandBy(float W) const;
	FBox ExpandBy(const FVector& V) const;
	FBox ShiftBy(const FVector& Offset) const;
	FBox MoveTo(const FVector& Destination) const;
	// The box around the eight transformed corners.
	FBox TransformBy(const FTransform& Transform) const;

	// Strictly inside; a point on a face is outside.
	bool IsInside(const FVector& Point) const;
	bool IsInsideOrOn(const FVector& Point) const;
	bool IsInside(const FBox& Other) const;
	// Whether two valid boxes overlap; touching faces count.
	bool Intersect(const FBox& Other) const;
	// The overlapping part, or an invalid box when they do not overlap.
	FBox Overlap(const FBox& Other) const;
	FVector GetClosestPointTo(const FVector& Point) const;
	float ComputeSquaredDistanceToPoint(const FVector& Point) const;

	FString ToString() const;
};

inline FBox& FBox::operator+=(const FBox& Other)
{
	if (!Other.IsValid)
	{
		return *this;
	}
	if (!IsValid)
	{
		*this = Other;
		return *this;
	}
	Min = Min.ComponentMin(Other.Min);
	Max = Max.ComponentMax(Other.Max);
	return *this;
}

inline FBox FBox::operator+(const FBox& Other) const
{
	return FBox(*this) += Other;
}

inline FVector FBox::GetCenter() const
{
	return (Min + Max) * 0.5f;
}

inline FVector FBox::GetExtent() const
{
	return (Max - Min) * 0.5f;
}

inline FBox FBox::ExpandBy(float W) const
{
	return ExpandBy(FVector(W));
}

inline FBox FBox::ExpandBy(const FVector& V) const
{
	return FBox(Min - V, Max + V);
}

inline FBox FBox::ShiftBy(const FVector& Offset) const
{
	return FBox(Min + Offset, Max + Offset);
}

inline bool FBox::Intersect(const FBox& Other) const
{
	if (!IsValid || !Other.IsValid)
	{
		return false;
	}
	return Min.X <= Other.Max.X && Other.Min.X <= Max.X && Min.Y <= Other.Max.Y && Other.Min.Y <= Max.Y &&
	       Min.Z <= Other.Max.Z && Other.Min.Z <= Max.Z;
}
