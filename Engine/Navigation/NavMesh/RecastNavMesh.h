#pragma once

#include "CoreMinimal.h"
#include "NavMesh/NavMeshBuildSettings.h"
#include "NavMesh/NavMeshTileBuilder.h"
#include "NavigationPath.h"

class dtNavMesh;

// The default navigation data: a tiled Detour mesh and the queries on it. Tiles come from NavMeshTileBuilder; the
// mesh keeps them until they are replaced or taken out.
class FRecastNavMesh
{
public:
	// Detour's query extent when none is given: wide enough to reach the floor below a standing agent's centre.
	static const FVector DefaultQueryExtent;

	explicit FRecastNavMesh(const FNavMeshBuildSettings& InSettings);
	~FRecastNavMesh();
	FRecastNavMesh(const FRecastNavMesh&) = delete;
	FRecastNavMesh& operator=(const FRecastNavMesh&) = delete;

	const FNavMeshBuildSettings& GetSettings() const { return Settings; }
	// Replaces the tile's polygons; empty data takes the tile out.
	void SetTile(int32 TileX, int32 TileY, FNavMeshTileData Data);
	int32 GetNumTiles() const;

	// The nearest point on the mesh within the extent round Point (the default extent for INVALID_NAVEXTENT).
	bool ProjectPoint(const FVector& Point, const FVector& Extent, FNavLocation& OutLocation) const;
	// A corner path between the projections of both ends. Without a way to the goal it ends as close to it as the
	// mesh allows, when partial paths are allowed.
	FPathFindingResult FindPath(const FPathFindingQuery& Query) const;
	// Walks the mesh along the straight line; true with the point where it leaves the mesh or meets its edge.
	bool Raycast(const FVector& Start, const FVector& End, FVector& OutHitLocation) const;

	dtNavMesh* GetDetourNavMesh() const;

private:
	struct FImpl;
	FNavMeshBuildSettings Settings;
	TUniquePtr<FImpl> Impl;
};
