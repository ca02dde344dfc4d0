/*
 * Holds a tiled Detour mesh and answers projection, path and ray queries on it in world
 * coordinates. A query first snaps its points to polygons with FindNearest, runs Detour in its
 * Y-up space and swaps the results back. The queries share one dtNavMeshQuery, which keeps its
 * search nodes between calls, so calls on one mesh must not run at the same time on different
 * threads. That object is bound to the mesh in the constructor and sees tiles as SetTile replaces
 * them.
 */
#include "NavMesh/RecastNavMesh.h"

#include "Misc/AssertionMacros.h"
#include "NavMesh/RecastCoordinates.h"
#include "NavMesh/RecastMemory.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

using namespace RecastCoordinates;

namespace
{
constexpr int32 MaxSearchNodes = 4096;
// Bounds the polygon arrays on the stack. Detour keeps the first part of a longer path, which
// FindPath then treats as partial because its last polygon is not the goal's.
constexpr int32 MaxPathPolys = 512;
constexpr int32 MaxPathPoints = 256;
} // namespace

const FVector FRecastNavMesh::DefaultQueryExtent(50.0f, 50.0f, 250.0f);

struct FRecastNavMesh::FImpl
{
	// Declared before Query, so the query that points at the mesh is destroyed first.
	TRecastPtr<dtNavMesh> Mesh{dtAllocNavMesh()};
	TRecastPtr<dtNavMeshQuery> Query{dtAllocNavMeshQuery()};
	dtQueryFilter Filter;

	// Returns 0 when nothing lies within reach; OutNearest has meaning only for a nonzero result
	// and stays in Detour's axis order.
	dtPolyRef FindNearest(const FVector& Point, const FVector& Extent, float* OutNearest) const
	{
		const FVector UsedExtent = Extent == INVALID_NAVEXTENT ? DefaultQueryExtent : Extent;
		const FRecastPoint Center = ToRecast(Point);
		const FRecastPoint HalfExtents = ToRecast(UsedExtent.GetAbs());
		dtPolyRef Ref = 0;
		if (dtStatusFailed(Query->findNearestPoly(Center.Get(), HalfExtents.Get(), &Filter, &Ref, OutNearest)))
		{
			return 0;
		}
		// Detour picks among the polygons whose boxes meet the extent; the point found must lie within it too.
		const FVector Offset = (FromRecast(OutNearest) - Point).GetAbs();
		// Absolute sizes let a negative extent work like its positive one. With the default extent
		// a mesh point 40 to the side and 200 below is accepted, and one 60 to the side is not.
		const FVector Reach = UsedExtent.GetAbs();
		return Offset.X <= Reach.X && Offset.Y <= Reach.Y && Offset.Z <= Reach.Z ? Ref : 0;
	}
};

FRecastNavMesh::FRecastNavMesh(const FNavMeshBuildSettings& InSettings)
    : Settings(InSettings), Impl(MakeUnique<FImpl>())
{
	dtNavMeshParams Params{};
	// Tiles count from the world origin, so tile 2 starts at twice the tile size.
	// UNavigationSystemV1::RebuildArea turns positions into tile numbers on the same grid.
	Params.orig[0] = Params.orig[1] = Params.orig[2] = 0.0f;
	Params.tileWidth = Settings.GetTileSize();
	Params.tileHeight = Settings.GetTileSize();
	Params.maxTiles = Settings.MaxTiles;
	Params.maxPolys = Settings.MaxPolysPerTile;
	const bool bMeshReady = dtStatusSucceed(Impl->Mesh->init(&Params));
	check(bMeshReady);
	const bool bQueryReady = dtStatusSucceed(Impl->Query->init(Impl->Mesh.get(), MaxSearchNodes));
	check(bQueryReady);
}

FRecastNavMesh::~FRecastNavMesh() = default;

void FRecastNavMesh::SetTile(int32 TileX, int32 TileY, FNavMeshTileData Data)
{
	// Detour refuses a tile where one already stands, so the old one goes first.
	if (const dtTileRef Existing = Impl->Mesh->getTileRefAt(TileX, TileY, 0))
	{
		Impl->Mesh->removeTile(Existing, nullptr, nullptr);
	}
	if (Data.IsEmpty())
	{
		return;
	}
	// DT_TILE_FREE_DATA makes the mesh the owner of the buffer, but only when the call succeeds.
	// Releasing Data then prevents a second free; after a failure Data still owns the buffer and
	// the tile stays out.
	if (dtStatusSucceed(Impl->Mesh->addTile(Data.GetData(), Data.GetSize(), DT_TILE_FREE_DATA, 0, nullptr)))
	{
		Data.Release();
	}
}

int32 FRecastNavMesh::GetNumTiles() const
{
	const dtNavMesh& Mesh = *Impl->Mesh;
	int32 Count = 0;
	for (int32 Index = 0; Index < Mesh.getMaxTiles(); ++Index)
	{
		const dtMeshTile* Tile = Mesh.getTile(Index);
		// Detour keeps a fixed array of tile slots, and a slot in use is known by its header.
		Count += Tile && Tile->header ? 1 : 0;
	}
	return Count;
}

bool FRecastNavMesh::ProjectPoint(const FVector& Point, const FVector& Extent, FNavLocation& OutLocation) const
{
	float Nearest[3];
	const dtPolyRef Ref = Impl->FindNearest(Point, Extent, Nearest);
	if (!Ref)
	{
		return false;
	}
	OutLocation = FNavLocation(FromRecast(Nearest), Ref);
	return true;
}

FPathFindingResult FRecastNavMesh::FindPath(const FPathFindingQuery& PathQuery) const
{
	FPathFindingResult Result;
	Result.Result = ENavigationQueryResult::Fail;
	float StartPoint[3];
	float EndPoint[3];
	const dtPolyRef StartRef = Impl->FindNearest(PathQuery.StartLocation, INVALID_NAVEXTENT, StartPoint);
	const dtPolyRef EndRef = Impl->FindNearest(PathQuery.EndLocation, INVALID_NAVEXTENT, EndPoint);
	if (!StartRef || !EndRef)
	{
		return Result;
	}
	dtPolyRef Polys[MaxPathPolys];
	int NumPolys = 0;
	const dtNavMeshQuery& Query = *Impl->Query;
	if (dtStatusFailed(
	        Query.findPath(StartRef, EndRef, StartPoint, EndPoint, &Impl->Filter, Polys, &NumPolys, MaxPathPolys)) ||
	    NumPolys == 0)
	{
		return Result;
	}
	// Detour also succeeds when it cannot reach the goal and then ends at the polygon nearest to
	// it, so the last polygon tells the two cases apart.
	const bool bPartial = Polys[NumPolys - 1] != EndRef;
	if (bPartial && !PathQuery.bAllowPartialPaths)
	{
		return Result;
	}
	if (bPartial)
	{
		// The goal's own point lies on a polygon the path does not contain, so the end moves to
		// the closest point on the last one reached.
		Query.closestPointOnPoly(Polys[NumPolys - 1], EndPoint, EndPoint, nullptr);
	}
	float Corners[MaxPathPoints * 3];
	unsigned char CornerFlags[MaxPathPoints];
	dtPolyRef CornerRefs[MaxPathPoints];
	int NumCorners = 0;
	if (dtStatusFailed(Query.findStraightPath(StartPoint, EndPoint, Polys, NumPolys, Corners, CornerFlags, CornerRefs,
	                                          &NumCorners, MaxPathPoints)))
	{
		return Result;
	}
	TArray<FNavLocation> Points;
	for (int32 Index = 0; Index < NumCorners; ++Index)
	{
		// A corner carries the polygon entered there; the end corner enters none, so Detour gives
		// it ref 0.
		Points.Add(FNavLocation(FromRecast(&Corners[Index * 3]), CornerRefs[Index]));
	}
	// A path that starts at its goal still has two ends.
	if (Points.Num() == 1)
	{
		// FNavigationPath::IsValid asks for more than one point, so the single corner is doubled
		// and the length stays 0.
		Points.Add(Points[0]);
	}
	Result.Path = MakeShared<FNavigationPath>(std::move(Points), bPartial);
	Result.Result = ENavigationQueryResult::Success;
	return Result;
}

bool FRecastNavMesh::Raycast(const FVector& Start, const FVector& End, FVector& OutHitLocation) const
{
	float StartPoint[3];
	const dtPolyRef StartRef = Impl->FindNearest(Start, INVALID_NAVEXTENT, StartPoint);
	// A clear ray leaves this value in place; a start off the mesh counts as blocked at Start.
	OutHitLocation = End;
	if (!StartRef)
	{
		OutHitLocation = Start;
		return true;
	}
	const FRecastPoint EndPoint = ToRecast(End);
	float HitTime = 0.0f;
	float HitNormal[3];
	dtPolyRef Polys[MaxPathPolys];
	int NumPolys = 0;
	if (dtStatusFailed(Impl->Query->raycast(StartRef, StartPoint, EndPoint.Get(), &Impl->Filter, &HitTime, HitNormal,
	                                        Polys, &NumPolys, MaxPathPolys)))
	{
		return false;
	}
	// Detour reports an unobstructed ray with the largest float as its time.
	if (HitTime > 1.0f)
	{
		return false;
	}
	// HitTime is a fraction of the asked line, so the height comes from that line and not from the
	// mesh: from X 0 to X 400, a time of 0.25 gives X 100.
	OutHitLocation = Start + (End - Start) * HitTime;
	return true;
}

dtNavMesh* FRecastNavMesh::GetDetourNavMesh() const
{
	return Impl->Mesh.get();
}
