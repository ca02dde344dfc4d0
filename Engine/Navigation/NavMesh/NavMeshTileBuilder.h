#pragma once

#include "Collision/CollisionGeometry.h"
#include "CoreMinimal.h"
#include "NavMesh/NavMeshBuildSettings.h"

// Detour tile data, freed with Detour's allocator unless handed to a mesh that takes it.
class FNavMeshTileData
{
public:
	FNavMeshTileData() = default;
	FNavMeshTileData(uint8* InData, int32 InSize) : Data(InData), Size(InSize) {}
	FNavMeshTileData(FNavMeshTileData&& Other) noexcept : Data(Other.Data), Size(Other.Size) { Other.Release(); }
	FNavMeshTileData& operator=(FNavMeshTileData&& Other) noexcept;
	FNavMeshTileData(const FNavMeshTileData&) = delete;
	FNavMeshTileData& operator=(const FNavMeshTileData&) = delete;
	~FNavMeshTileData();

	bool IsEmpty() const { return Data == nullptr; }
	uint8* GetData() const { return Data; }
	int32 GetSize() const { return Size; }
	// Gives the data up to a new owner.
	void Release()
	{
		Data = nullptr;
		Size = 0;
	}

private:
	uint8* Data = nullptr;
	int32 Size = 0;
};

// Builds one tile of the navigation mesh with Recast: the shapes are voxelised, the walkable surface kept where it
// lies inside one of the bounds, and the polygons made into Detour tile data. A tile with no walkable surface
// inside the bounds comes back empty.
namespace NavMeshTileBuilder
{
// The tile's square on the ground (Z from 0 to 0), with the border its build reads round it or without.
FBox GetTileBox(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY, bool bWithBorder);
// The world box a tile's build reads geometry from: the tile and its border, over the bounds' heights.
FBox GetTileBuildBox(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY, const TArray<FBox>& NavBounds);

FNavMeshTileData BuildTile(const FNavMeshBuildSettings& Settings, int32 TileX, int32 TileY,
                           const TArray<FBox>& NavBounds, const TArray<FCollisionGeometry>& Shapes);
} // namespace NavMeshTileBuilder
