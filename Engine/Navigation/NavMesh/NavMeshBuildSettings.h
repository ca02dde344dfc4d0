#pragma once

#include "NavigationTypes.h"

// How the navigation mesh is cut into cells and tiles, and the agent it is built for. Lengths are world units.
struct FNavMeshBuildSettings
{
	// The tile side in world units.
	float GetTileSize() const { return CellSize * static_cast<float>(TileSizeCells); }

	float CellSize = 20.0f;
	float CellHeight = 10.0f;
	int32 TileSizeCells = 64;
	FNavAgentProperties Agent;
	// The character movement's walkable floor angle.
	float AgentMaxSlope = 44.765f;
	// Regions smaller than this many cells are dropped; smaller than the merge area they join a neighbour.
	int32 MinRegionArea = 64;
	int32 MergeRegionArea = 400;
	float MaxSimplificationError = 1.3f;
	float MaxEdgeLength = 1200.0f;
	int32 MaxVertsPerPoly = 6;
	// What the mesh can hold: tile and polygon numbers share one 32-bit reference.
	int32 MaxTiles = 2048;
	int32 MaxPolysPerTile = 512;
};
