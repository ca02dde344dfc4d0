#pragma once

#include "NavigationTypes.h"

#include <utility>

// A path found on the navigation mesh: its corner points from start to end. A partial path ends at the reachable
// point closest to a goal it could not reach.
class FNavigationPath
{
public:
	FNavigationPath() = default;
	FNavigationPath(TArray<FNavLocation> InPathPoints, bool bInIsPartial)
	    : PathPoints(std::move(InPathPoints)), bIsPartial(bInIsPartial)
	{
	}

	bool IsValid() const { return PathPoints.Num() > 1; }
	bool IsPartial() const { return bIsPartial; }
	const TArray<FNavLocation>& GetPathPoints() const { return PathPoints; }
	FVector GetStartLocation() const { return PathPoints.Num() > 0 ? PathPoints[0].Location : FVector::ZeroVector; }
	FVector GetEndLocation() const { return PathPoints.Num() > 0 ? PathPoints.Last().Location : FVector::ZeroVector; }
	float GetLength() const;

private:
	TArray<FNavLocation> PathPoints;
	bool bIsPartial = false;
};

using FNavPathSharedPtr = TSharedPtr<FNavigationPath>;

// A path query from one point to another; both are first projected onto the mesh.
struct FPathFindingQuery
{
	FVector StartLocation = FVector::ZeroVector;
	FVector EndLocation = FVector::ZeroVector;
	bool bAllowPartialPaths = true;
};

struct FPathFindingResult
{
	bool IsSuccessful() const { return Result == ENavigationQueryResult::Success && Path && Path->IsValid(); }
	bool IsPartial() const { return Path && Path->IsPartial(); }

	ENavigationQueryResult::Type Result = ENavigationQueryResult::Invalid;
	FNavPathSharedPtr Path;
};
