/*
 * Sums the straight gaps between neighbouring corners, giving 0 for fewer than two.
 */
#include "NavigationPath.h"

float FNavigationPath::GetLength() const
{
	float Length = 0.0f;
	for (int32 Index = 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	return Length;
}
