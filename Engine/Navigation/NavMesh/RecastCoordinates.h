#pragma once

#include "CoreMinimal.h"

// Recast and Detour work with Y up; the world has Z up. A point swaps its Y and Z on the way in and out.
namespace RecastCoordinates
{
struct FRecastPoint
{
	float Values[3] = {0.0f, 0.0f, 0.0f};
	float* Get() { return Values; }
	const float* Get() const { return Values; }
};

inline FRecastPoint ToRecast(const FVector& Point)
{
	return FRecastPoint{{Point.X, Point.Z, Point.Y}};
}

inline FVector FromRecast(const float* Point)
{
	return FVector(Point[0], Point[2], Point[1]);
}
} // namespace RecastCoordinates
