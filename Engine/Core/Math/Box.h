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
	FBox(const FVector& InMin, const FVector& InMax);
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
