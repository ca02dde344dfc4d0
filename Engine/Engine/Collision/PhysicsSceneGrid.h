#pragma once

#include "CoreMinimal.h"
#include "Math/Box.h"

struct FPhysicsSceneEntry;

// The physics scene's list of small moving shapes: cubes of space, each listing the boxes that reach into it, so
// that a query reads the short lists of the few cells its box reaches. Cells live in one open-addressed table and
// their items in chunks of a shared pool: moving shapes that enter and leave cells every few frames reuse what the
// cells already have instead of allocating. Emptied cells stay until they outnumber the cells in use.
class FPhysicsSceneGrid
{
public:
	static constexpr float CellSize = 512.0f;
	// The largest box listed: one that reaches at most two cells along each axis.
	static constexpr float MaxRoomSize = CellSize;

	FPhysicsSceneGrid();

	// Whether a box fits: no larger than MaxRoomSize, and within the reach of the cell numbers.
	static bool Fits(const FBox& Room);
	// Lists the entry in every cell its box reaches; the box must fit.
	void Add(const FBox& Room, const FPhysicsSceneEntry* Entry);
	// Takes the entry out of the cells of the box it was added with.
	void Remove(const FBox& Room, const FPhysicsSceneEntry* Entry);
	// Appends each entry whose box meets Box, once.
	void Collect(const FBox& Box, TArray<const FPhysicsSceneEntry*>& OutEntries) const;
	// Cells kept, in use or emptied.
	int32 GetNumCells() const { return NumCells; }

private:
	struct FCoords
	{
		int32 X = 0;
		int32 Y = 0;
		int32 Z = 0;
		bool operator==(const FCoords&) const = default;
	};

	struct FItem
	{
		FVector Min;
		FVector Max;
		const FPhysicsSceneEntry* Entry = nullptr;

		bool Meets(const FBox& Box) const
		{
			return Min.X <= Box.Max.X && Box.Min.X <= Max.X && Min.Y <= Box.Max.Y && Box.Min.Y <= Max.Y &&
			       Min.Z <= Box.Max.Z && Box.Min.Z <= Max.Z;
		}
	};

	static constexpr int32 ChunkItems = 7;

	// A cell's items: its head chunk holds the odd ones, every chunk after it is full. A chunk fills four cache
	// lines, so that a scan of it reads no line it does not need.
	struct alignas(64) FChunk
	{
		int32 Next = INDEX_NONE;
		FItem Items[ChunkItems];
	};
	static_assert(sizeof(FChunk) == 256);

	// No cell has this key: keys use 63 bits.
	static constexpr uint64 EmptyKey = ~uint64(0);

	struct FCell
	{
		uint64 Key = EmptyKey;
		int32 Head = INDEX_NONE;
		int32 NumItems = 0;
	};

	static FCoords CellOf(const FVector& Point);
	static uint64 KeyOf(const FCoords& Coords);
	static FCoords CoordsOf(uint64 Key);
	static int32 GetHeadCount(const FCell& Cell);
	template <typename FVisit> static void ForEachCellIn(const FCoords& Low, const FCoords& High, const FVisit& Visit);

	int32 FindSlot(uint64 Key) const;
	FCell& FindOrAddCell(uint64 Key);
	int32 AllocateChunk();
	void FreeChunk(int32 Index);
	// Calls Visit with each of the cell's items in Chunks until it returns false.
	template <typename FChunks, typename FVisit>
	static void ForEachItemOf(FChunks& Chunks, const FCell& Cell, const FVisit& Visit);
	FItem* FindItem(const FCell& Cell, const FPhysicsSceneEntry* Entry);
	// Re-lays the table at a size for the cells in use, and lets the emptied ones go.
	void Rebuild();
	void CollectFrom(const FCell& Cell, const FCoords& Coords, const FBox& Box,
	                 TArray<const FPhysicsSceneEntry*>& OutEntries) const;

	TArray<FCell> Slots;
	TArray<FChunk> Chunks;
	int32 FreeChunks = INDEX_NONE;
	int32 NumCells = 0;
	int32 NumEmptyCells = 0;
};
