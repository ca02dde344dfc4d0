/*
 * Turns collision shapes into one navigation mesh tile with Recast and packs it in Detour's
 * format. BuildTile works out the tile's box and configuration, voxelises the shapes as solid
 * boxes, filters and erodes what can be walked on, cuts it to the navigation bounds, and then goes
 * through regions, contours, polygons and detail heights to the packed data. Each stage reads what
 * the one before it left, so the order is fixed. A failed stage and a tile with nothing to walk on
 * both end in an empty FNavMeshTileData; otherwise that object owns the Detour buffer. World space
 * has Z up while Recast has Y up, so Recast's axes 0, 1 and 2 hold world X, Z and Y.
 */
#include "NavMesh/NavMeshTileBuilder.h"

#include "NavMesh/RecastCoordinates.h"
#include "NavMesh/RecastMemory.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

using namespace RecastCoordinates;

namespace
{
// Polygons the mesh walks on carry this flag; Detour's filters pass only flagged polygons.
constexpr unsigned short WalkablePolyFlag = 1;
// Cells of border each side, past the agent's radius, so that a tile's edge meets its neighbour's.
constexpr int32 ExtraBorderCells = 3;
constexpr float DetailSampleDistanceCells = 6.0f;
constexpr float DetailSampleMaxErrorCells = 1.0f;

// MakeConfig and GetTileBox both take the border from here, which keeps the grid's cell count and
// the box it covers in step. An agent radius of 35 with 20-unit cells gives 2 + 3 = 5 cells.
int32 GetBorderCells(const FNavMeshBuildSettings& Settings)
{
	return static_cast<int32>(std::ceil(Settings.Agent.AgentRadius / Settings.CellSize)) + ExtraBorderCells;
}

rcConfig MakeConfig(const FNavMeshBuildSettings& Settings, const FBox& BuildBox)
{
	rcConfig Config{};
	Config.cs = Settings.CellSize;
	Config.ch = Settings.CellHeight;
	Config.walkableSlopeAngle = Settings.AgentMaxSlope;
	// Rounding goes against the agent, so that the mesh does not promise room that is missing:
	// height and radius go up, the step goes down. With 10-unit cell heights, a height of 144
	// becomes 15 cells and a step of 45 becomes 4.
	Config.walkableHeight = static_cast<int>(std::ceil(Settings.Agent.AgentHeight / Settings.CellHeight));
	Config.walkableClimb = static_cast<int>(std::floor(Settings.Agent.AgentStepHeight / Settings.CellHeight));
	Config.walkableRadius = static_cast<int>(std::ceil(Settings.Agent.AgentRadius / Settings.CellSize));
	// Counted in cells: 1200 units at a cell size of 20 is 60.
	Config.maxEdgeLen = static_cast<int>(Settings.MaxEdgeLength / Settings.CellSize);
	Config.maxSimplificationError = Settings.MaxSimplificationError;
	Config.minRegionArea = Settings.MinRegionArea;
	Config.mergeRegionArea = Settings.MergeRegionArea;
	Config.maxVertsPerPoly = Settings.MaxVertsPerPoly;
	Config.tileSize = Settings.TileSizeCells;
	Config.borderSize = GetBorderCells(Settings);
	// The grid covers the tile and its border on both sides: 64 cells with a border of 5 make 74.
	Config.width = Config.tileSize + Config.borderSize * 2;
	Config.height = Config.width;
	// Unlike the cell counts above, these two are world units: with the default cells, a sample
	// every 120 units and a height error of up to 10.
	Config.detailSampleDist = Settings.CellSize * DetailSampleDistanceCells;
	Config.detailSampleMaxError = Settings.CellHeight * DetailSampleMaxErrorCells;
	const FRecastPoint Min = ToRecast(BuildBox.Min);
	const FRecastPoint Max = ToRecast(BuildBox.Max);
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		Config.bmin[Axis] = Min.Values[Axis];
		Config.bmax[Axis] = Max.Values[Axis];
	}
	return Config;
}

// A shape as the solid box Recast voxelises: a box as it is, a capsule or sphere as the box round it.
FCollisionGeometry AsSolidBox(const FCollisionGeometry& Shape)
{
	if (Shape.Core == FCollisionGeometry::ECore::Box)
	{
		return Shape;
	}
	// The copy keeps the centre and rotation, so a tilted capsule becomes an equally tilted box.
	FCollisionGeometry Box = Shape;
	Box.Core = FCollisionGeometry::ECore::Box;
	// A capsule's caps reach one radius past its segment: radius 30 and half length 60 give a box
	// of half extents 30, 30, 90.
	Box.HalfExtent = FVector(Shape.Radius, Shape.Radius, Shape.HalfLength + Shape.Radius);
	return Box;
}

// The box's twelve triangles, each wound so that Recast reads its normal pointing out of the box.
void AppendBoxTriangles(const FCollisionGeometry& Shape, TArray<float>& Vertices, TArray<int>& Triangles)
{
	const FCollisionGeometry Box = AsSolidBox(Shape);
	// Vertices holds three floats per corner and is shared by all shapes, so this box's indices
	// start after the corners already there.
	const int First = Vertices.Num() / 3;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Each bit of Corner picks a side: bit 0 for X, bit 1 for Y, bit 2 for Z. Corner 5 is
		// therefore +X, -Y, +Z.
		const FVector Local((Corner & 1) ? Box.HalfExtent.X : -Box.HalfExtent.X,
		                    (Corner & 2) ? Box.HalfExtent.Y : -Box.HalfExtent.Y,
		                    (Corner & 4) ? Box.HalfExtent.Z : -Box.HalfExtent.Z);
		const FRecastPoint Point = ToRecast(Box.Center + Box.Rotation.RotateVector(Local));
		Vertices.Add(Point.Values[0]);
		Vertices.Add(Point.Values[1]);
		Vertices.Add(Point.Values[2]);
	}
	// Two triangles per face, by corner bits.
	static constexpr int Faces[12][3] = {{0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}, {0, 4, 5}, {0, 5, 1},
	                                     {2, 3, 7}, {2, 7, 6}, {0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}};
	// The centre lies inside the box, so the direction from it to a triangle's middle shows which
	// way is out.
	const FRecastPoint Center = ToRecast(Box.Center);
	for (const auto& Face : Faces)
	{
		const float* A = &Vertices[(First + Face[0]) * 3];
		const float* B = &Vertices[(First + Face[1]) * 3];
		const float* C = &Vertices[(First + Face[2]) * 3];
		float Normal[3];
		float EdgeAB[3];
		float EdgeAC[3];
		float Outward[3];
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			EdgeAB[Axis] = B[Axis] - A[Axis];
			EdgeAC[Axis] = C[Axis] - A[Axis];
			Outward[Axis] = (A[Axis] + B[Axis] + C[Axis]) / 3.0f - Center.Values[Axis];
		}
		// Cross product of the two edges, the same normal Recast derives from the vertex order.
		// For a cube of half extent 1, triangle {4, 6, 7} has edges (0, 0, 2) and (2, 0, 2) and
		// normal (0, 4, 0), which points up and out, so its order is kept.
		Normal[0] = EdgeAB[1] * EdgeAC[2] - EdgeAB[2] * EdgeAC[1];
		Normal[1] = EdgeAB[2] * EdgeAC[0] - EdgeAB[0] * EdgeAC[2];
		Normal[2] = EdgeAB[0] * EdgeAC[1] - EdgeAB[1] * EdgeAC[0];
		const bool bOutward = Normal[0] * Outward[0] + Normal[1] * Outward[1] + Normal[2] * Outward[2] >= 0.0f;
		Triangles.Add(First + Face[0]);
		// Swapping two corners flips the normal. Recast accepts a triangle as walkable only when
		// its normal points up steeply enough, so a wrong order would lose the lid and make the
		// underside walkable.
		Triangles.Add(First + (bOutward ? Face[1] : Face[2]));
		Triangles.Add(First + (bOutward ? Face[2] : Face[1]));
	}
}

// Where the vertical line through (X, Y) runs inside the box, as world heights; false when it misses the box.
bool GetColumnInsideBox(const FCollisionGeometry& Box, float X, float Y, float& OutMinZ, float& OutMaxZ)
{
	// The line is taken into the box's own frame, where each pair of faces is a simple range on
	// one axis. It starts at world height 0 and its direction has length one, so distances along
	// it are world heights.
	const FVector Start = Box.Rotation.UnrotateVector(FVector(X, Y, 0.0f) - Box.Center);
	const FVector Direction = Box.Rotation.UnrotateVector(FVector::UpVector);
	OutMinZ = -FLT_MAX;
	OutMaxZ = FLT_MAX;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const float Along = Direction[Axis];
		const float From = Start[Axis];
		const float Half = Box.HalfExtent[Axis];
		// The line runs parallel to this pair of faces: it either misses the box altogether or is
		// not limited by them. Skipping also avoids dividing by almost zero.
		if (FMath::Abs(Along) < KINDA_SMALL_NUMBER)
		{
			if (FMath::Abs(From) > Half)
			{
				return false;
			}
			continue;
		}
		// For an upright box centred at height 50 with half height 50, From is -50 and Along is 1,
		// giving 0 and 100. A negative Along swaps the two, hence the Min and Max below.
		const float Enter = (-Half - From) / Along;
		const float Leave = (Half - From) / Along;
		OutMinZ = FMath::Max(OutMinZ, FMath::Min(Enter, Leave));
		OutMaxZ = FMath::Min(OutMaxZ, FMath::Max(Enter, Leave));
	}
	// The ranges of the three axes may have no height in common, and then the line passes beside
	// the box.
	return OutMinZ <= OutMaxZ;
}

// Recast voxelises surfaces, so a closed box would leave open space inside it, walkable under its lid. Every cell
// whose centre lies under the box gets the solid column the box fills there; the lid's own walkable span merges
// with its top.
void FillSolidBox(rcContext& Context, rcHeightfield& Solid, const FCollisionGeometry& Shape, int FlagMergeThreshold)
{
	const FCollisionGeometry Box = AsSolidBox(Shape);
	const FBox Bounds = Box.GetBounds();
	const auto CellOf = [](float Value, float Origin, float Size)
	{ return static_cast<int32>(std::floor((Value - Origin) / Size)); };
	const float FieldMinZ = Solid.bmin[1];
	const float FieldTop = static_cast<float>(RC_SPAN_MAX_HEIGHT);
	// The field's height in cells, capped at the largest height a Recast span can store.
	const float FieldHeight = FMath::Min((Solid.bmax[1] - FieldMinZ) / Solid.ch, FieldTop);
	// The box's bounds limit which cells are tested, clamped to the grid. A box outside the grid
	// gives an empty range and adds nothing.
	for (int32 Y = FMath::Max(CellOf(Bounds.Min.Y, Solid.bmin[2], Solid.cs), 0);
	     Y <= FMath::Min(CellOf(Bounds.Max.Y, Solid.bmin[2], Solid.cs), Solid.height - 1); ++Y)
	{
		for (int32 X = FMath::Max(CellOf(Bounds.Min.X, Solid.bmin[0], Solid.cs), 0);
		     X <= FMath::Min(CellOf(Bounds.Max.X, Solid.bmin[0], Solid.cs), Solid.width - 1); ++X)
		{
			float MinZ = 0.0f;
			float MaxZ = 0.0f;
			if (!GetColumnInsideBox(Box, Solid.bmin[0] + (static_cast<float>(X) + 0.5f) * Solid.cs,
			                        Solid.bmin[2] + (static_cast<float>(Y) + 0.5f) * Solid.cs, MinZ, MaxZ))
			{
				continue;
			}
			// Partly filled cells count as solid: in a field starting at 0 with 10-unit cells,
			// heights 15 to 95 become cells 1 to 10.
			const float Bottom = FMath::Clamp(std::floor((MinZ - FieldMinZ) / Solid.ch), 0.0f, FieldHeight);
			const float Top = FMath::Clamp(std::ceil((MaxZ - FieldMinZ) / Solid.ch), 0.0f, FieldHeight);
			// A column wholly above or below the field is clamped to zero thickness and left out.
			if (Top > Bottom)
			{
				// Where spans overlap and their tops are within the threshold, Recast keeps the
				// higher area value, so this null column does not erase the lid's walkable mark.
				rcAddSpan(&Context, Solid, X, Y, static_cast<unsigned short>(Bottom), static_cast<unsigned short>(Top),
				          RC_NULL_AREA, FlagMergeThreshold);
			}
		}
	}
}

// Points on a face count as inside. With no bounds at all, nothing is inside.
bool IsInsideAnyBounds(const FVector& Point, const TArray<FBox>& NavBounds)
{
	for (const FBox& Bounds : NavBounds)
	{
		if (Point.X >= Bounds.Min.X && Point.X <= Bounds.Max.X && Point.Y >= Bounds.Min.Y && Point.Y <= Bounds.Max.Y &&
		    Point.Z >= Bounds.Min.Z && Point.Z <= Bounds.Max.Z)
		{
			return true;
		}
	}
	return false;
}

// The walkable surface ends where the bounds end.
void ClipToBounds(rcCompactHeightfield& Field, const TArray<FBox>& NavBounds)
{
	for (int32 Y = 0; Y < Field.height; ++Y)
	{
		for (int32 X = 0; X < Field.width; ++X)
		{
			// A cell stores where its run of spans starts in the shared span array and how many
			// there are, one for each open floor in that column.
			const rcCompactCell& Cell = Field.cells[X + Y * Field.width];
			for (unsigned int Index = Cell.index; Index < Cell.index + static_cast<unsigned int>(Cell.count); ++Index)
			{
				// Tests the middle of the cell at floor height, so a cell cut by the edge of the
				// bounds is kept or dropped as a whole.
				const float Point[3] = {Field.bmin[0] + (static_cast<float>(X) + 0.5f) * Field.cs,
				                        Field.bmin[1] + static_cast<float>(Field.spans[Index].y) * Field.ch,
				                        Field.bmin[2] + (static_cast<float>(Y) + 0.5f) * Field.cs};
				if (!IsInsideAnyBounds(FromRecast(Point), NavBounds))
				{
					Field.areas[Index] = RC_NULL_AREA;
				}
			}
		}
	}
}

TRecastPtr<rcCompactHeightfield> BuildWalkableField(rcContext& Context, const rcConfig& Config,
                                                    const TArray<FBox>& NavBounds,
                                                    const TArray<FCollisionGeometry>& Shapes)
{
	TArray<float> Vertices;
	TArray<int> Triangles;
	for (const FCollisionGeometry& Shape : Shapes)
	{
		AppendBoxTriangles(Shape, Vertices, Triangles);
	}
	const int NumVertices = Vertices.Num() / 3;
	const int NumTriangles = Triangles.Num() / 3;
	TArray<unsigned char> Areas;
	// Zero is Recast's null area. Marking sets just the triangles gentle enough to walk on, so the
	// others have to start at zero.
	Areas.SetNumZeroed(NumTriangles);
	TRecastPtr<rcHeightfield> Solid(rcAllocHeightfield());
	TRecastPtr<rcCompactHeightfield> Field(rcAllocCompactHeightfield());
	if (!Solid || !Field ||
	    !rcCreateHeightfield(&Context, *Solid, Config.width, Config.height, Config.bmin, Config.bmax, Config.cs,
	                         Config.ch))
	{
		return nullptr;
	}
	rcMarkWalkableTriangles(&Context, Config.walkableSlopeAngle, Vertices.GetData(), NumVertices, Triangles.GetData(),
	                        NumTriangles, Areas.GetData());
	if (!rcRasterizeTriangles(&Context, Vertices.GetData(), NumVertices, Triangles.GetData(), Areas.GetData(),
	                          NumTriangles, *Solid, Config.walkableClimb))
	{
		return nullptr;
	}
	// Follows the rasterising, so that the columns merge with the surface spans already in the
	// field.
	for (const FCollisionGeometry& Shape : Shapes)
	{
		FillSolidBox(Context, *Solid, Shape, Config.walkableClimb);
	}
	// The order counts: this filter makes low obstacles within a step's height walkable again, and
	// would undo the ledge filter if it ran later. The next two then remove spans beside a drop
	// and spans without enough head room.
	rcFilterLowHangingWalkableObstacles(&Context, Config.walkableClimb, *Solid);
	rcFilterLedgeSpans(&Context, Config.walkableHeight, Config.walkableClimb, *Solid);
	rcFilterWalkableLowHeightSpans(&Context, Config.walkableHeight, *Solid);
	if (!rcBuildCompactHeightfield(&Context, Config.walkableHeight, Config.walkableClimb, *Solid, *Field) ||
	    !rcErodeWalkableArea(&Context, Config.walkableRadius, *Field))
	{
		return nullptr;
	}
	// Clipping follows erosion, so the surface reaches right up to the bounds. The other way
	// round, the edge of the bounds would be eroded like a wall, by the agent's radius.
	ClipToBounds(*Field, NavBounds);
	return Field;
}

FNavMeshTileData MakeTileData(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY,
                              const rcPolyMesh& Polygons, const rcPolyMeshDetail& Detail)
{
	for (int32 Index = 0; Index < Polygons.npolys; ++Index)
	{
		// Recast leaves the flags at zero, so they are filled in before Detour packs them.
		Polygons.flags[Index] = Polygons.areas[Index] == RC_WALKABLE_AREA ? WalkablePolyFlag : 0;
	}
	dtNavMeshCreateParams Params{};
	Params.verts = Polygons.verts;
	Params.vertCount = Polygons.nverts;
	Params.polys = Polygons.polys;
	Params.polyAreas = Polygons.areas;
	Params.polyFlags = Polygons.flags;
	Params.polyCount = Polygons.npolys;
	Params.nvp = Polygons.nvp;
	Params.detailMeshes = Detail.meshes;
	Params.detailVerts = Detail.verts;
	Params.detailVertsCount = Detail.nverts;
	Params.detailTris = Detail.tris;
	Params.detailTriCount = Detail.ntris;
	// Detour takes these in world units, unlike the cell counts in rcConfig.
	Params.walkableHeight = Settings.Agent.AgentHeight;
	Params.walkableRadius = Settings.Agent.AgentRadius;
	Params.walkableClimb = Settings.Agent.AgentStepHeight;
	Params.tileX = TileX;
	Params.tileY = TileY;
	Params.tileLayer = 0;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Recast takes the border off these bounds when it builds the contours, so they describe
		// the tile's own square.
		Params.bmin[Axis] = Polygons.bmin[Axis];
		Params.bmax[Axis] = Polygons.bmax[Axis];
	}
	Params.cs = Settings.CellSize;
	Params.ch = Settings.CellHeight;
	// The tree lets Detour find polygons near a point without testing every one in the tile.
	Params.buildBvTree = true;
	unsigned char* Data = nullptr;
	int Size = 0;
	if (!dtCreateNavMeshData(&Params, &Data, &Size))
	{
		return FNavMeshTileData();
	}
	// The buffer comes from Detour's allocator and passes to the returned object, which frees it
	// with dtFree.
	return FNavMeshTileData(Data, Size);
}
} // namespace

FNavMeshTileData& FNavMeshTileData::operator=(FNavMeshTileData&& Other) noexcept
{
	// Without this test, assigning a tile to itself would free the buffer it goes on holding.
	if (this != &Other)
	{
		dtFree(Data);
		Data = Other.Data;
		Size = Other.Size;
		// Other has to let go of the buffer, or both destructors would free it.
		Other.Release();
	}
	return *this;
}

FNavMeshTileData::~FNavMeshTileData()
{
	dtFree(Data);
}

// Tile (0, 0) starts at the world origin, and negative numbers continue the grid the other way.
// With 1280-unit tiles and a 100-unit border, tile 1 runs from 1180 to 2660 along X. The height
// stays 0 for the caller to fill in.
FBox NavMeshTileBuilder::GetTileBox(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY, bool bWithBorder)
{
	const float TileSize = Settings.GetTileSize();
	const float Border = bWithBorder ? static_cast<float>(GetBorderCells(Settings)) * Settings.CellSize : 0.0f;
	const FVector Min(static_cast<float>(TileX) * TileSize - Border, static_cast<float>(TileY) * TileSize - Border,
	                  0.0f);
	return FBox(Min, Min + FVector(TileSize + Border * 2.0f, TileSize + Border * 2.0f, 0.0f));
}

FBox NavMeshTileBuilder::GetTileBuildBox(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY,
                                         const TArray<FBox>& NavBounds)
{
	FBox Box = GetTileBox(Settings, TileX, TileY, true);
	// Starts inverted so that the first bounds set both ends. All bounds count, even those away
	// from this tile, so tiles built from the same list share one height range.
	float MinZ = FLT_MAX;
	float MaxZ = -FLT_MAX;
	for (const FBox& Bounds : NavBounds)
	{
		MinZ = FMath::Min(MinZ, Bounds.Min.Z);
		MaxZ = FMath::Max(MaxZ, Bounds.Max.Z);
	}
	// Head room above the highest floor the bounds hold, so that a ceiling above it is seen.
	Box.Min.Z = MinZ;
	Box.Max.Z = MaxZ + Settings.Agent.AgentHeight;
	return Box;
}

FNavMeshTileData NavMeshTileBuilder::BuildTile(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY,
                                               const TArray<FBox>& NavBounds, const TArray<FCollisionGeometry>& Shapes)
{
	// Without bounds the height range would stay inverted, and without shapes there is nothing to
	// stand on.
	if (NavBounds.IsEmpty() || Shapes.IsEmpty())
	{
		return FNavMeshTileData();
	}
	// False turns off Recast's logging and timers.
	rcContext Context(false);
	const rcConfig Config = MakeConfig(Settings, GetTileBuildBox(Settings, TileX, TileY, NavBounds));
	TRecastPtr<rcCompactHeightfield> Field = BuildWalkableField(Context, Config, NavBounds, Shapes);
	TRecastPtr<rcContourSet> Contours(rcAllocContourSet());
	TRecastPtr<rcPolyMesh> Polygons(rcAllocPolyMesh());
	TRecastPtr<rcPolyMeshDetail> Detail(rcAllocPolyMeshDetail());
	// The tests run left to right and stop at the first failure, so no stage sees the output of a
	// failed one. Layer regions need no distance field, which is why none is built first.
	if (!Field || !Contours || !Polygons || !Detail ||
	    !rcBuildLayerRegions(&Context, *Field, Config.borderSize, Config.minRegionArea) ||
	    !rcBuildContours(&Context, *Field, Config.maxSimplificationError, Config.maxEdgeLen, *Contours) ||
	    Contours->nconts == 0 || !rcBuildPolyMesh(&Context, *Contours, Config.maxVertsPerPoly, *Polygons) ||
	    Polygons->npolys == 0 ||
	    !rcBuildPolyMeshDetail(&Context, *Polygons, *Field, Config.detailSampleDist, Config.detailSampleMaxError,
	                           *Detail))
	{
		// The caller gets the same empty result for an error as for a tile with no walkable
		// ground.
		return FNavMeshTileData();
	}
	return MakeTileData(Settings, TileX, TileY, *Polygons, *Detail);
}
