#pragma once

#include "CoreMinimal.h"
#include "Math/Box.h"

struct FPhysicsSceneEntry;

// The physics scene's list of small shapes: cubes of space, each listing the boxes that reach into it, so
// that a query reads the short lists of the few cells its box reaches. Cells live in one open-addressed table and
// their items in chunks of a shared pool: moving shapes that enter and leave cells every few frames reuse what the
// cells already have instead of allocating. Emptied cells stay until they outnumber the cells in use.
class FPhysicsSceneGrid
{
public:
	static constexpr float CellSize = 512.0f;
	// The largest box listed: one that reaches at most two cells along each axis.
	static constexpr float MaxRoomSize = CellSize;
	// Listed boxes and queries are kept in sixteenths of a unit, rounded outwards and a step further: a query may
	// find a box that misses it by this much.
	static constexpr float Tolerance = 0.25f;

	FPhysicsSceneGrid();

	// Whether a box fits: no larger than MaxRoomSize, and within the reach of the cell numbers.
	static bool Fits(const FBox& Room);
	// Lists the entry in every cell its box reaches; the box must fit.
	void Add(const FBox& Room, const FPhysicsSceneEntry* Entry);
	// Takes the entry out of the cells of the box it was added with.
	void Remove(const FBox& Room, const FPhysicsSceneEntry* Entry);
	// Appends, once each, every entry whose box meets Box, and perhaps some that come within Tolerance of it.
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

	static constexpr int32 ChunkItems = 16;
	// Items a scan tests at once.
	static constexpr int32 GroupItems = 4;
	static constexpr int32 NumSteps = 6;

	// A listed box's corners as steps of a sixteenth of a unit from the low corner of one cell it reaches, rounded
	// outwards: the low corner's three axes, then the high corner's. A low corner keeps its side of the cell's: it
	// is below it exactly when the box reaches the cell below too. Both corners lie within two cells of it, which
	// the steps reach.
	struct FItemBounds
	{
		int16 Steps[NumSteps];
	};

	// A cell's items: its head chunk holds the odd ones, every chunk after it is full. The steps of each four items
	// are kept step by step, so that a scan tests the four at once. It reads the steps, three cache lines for a full
	// chunk and what its own items take in the head, and an entry only for an item it finds. The links between
	// chunks are kept apart, in a short array that stays in cache: a query follows a cell's chain there and asks for
	// all its chunks at once, instead of waiting on each chunk to learn the next.
	struct alignas(64) FChunk
	{
		int16 Steps[ChunkItems / GroupItems][NumSteps][GroupItems];
		const FPhysicsSceneEntry* Entries[ChunkItems];

		int16& StepOf(int32 Index, int32 Step) { return Steps[Index / GroupItems][Step][Index % GroupItems]; }
		FItemBounds BoundsOf(int32 Index) const;
	};
	static_assert(sizeof(FChunk) == 320);

	// What a query finds among one cell's items: those whose every step lies within the lowest and highest step
	// for it. The query's box, rounded outwards as the items are, bounds the low corner from above and the high one
	// from below. The low corner is also bounded from below: an item in several cells the query reaches is taken
	// from the one that holds the low corner of where its box and the query's meet. The bounds come two steps to a
	// row, each in as many lanes as a group has items, as a group's steps are read.
	struct FCellQuery
	{
		alignas(16) int16 Lowest[NumSteps / 2][2 * GroupItems];
		alignas(16) int16 Highest[NumSteps / 2][2 * GroupItems];

		// Lets through the items whose given step lies within InLowest and InHighest.
		void SetBounds(int32 Step, int32 InLowest, int32 InHighest);
		// A bit for each of the chunk's first Count items that the query finds.
		uint32 FindAmong(const FChunk& Chunk, int32 Count) const;
	};

	// Where one item sits.
	struct FItemPlace
	{
		int32 Chunk = INDEX_NONE;
		int32 Index = 0;
	};

	// No cell has this key: keys use 63 bits.
	static constexpr uint64 EmptyKey = ~uint64(0);

	struct FCell
	{
		uint64 Key = EmptyKey;
		int32 Head = INDEX_NONE;
		int32 NumItems = 0;
	};

	static FCoords CellOf(const FVector& Point);
	static FVector OriginOf(const FCoords& Coords);
	static FItemBounds MakeItemBounds(const FBox& Room, const FCoords& Coords);
	static FCellQuery MakeCellQuery(const FBox& Box, const FCoords& Low, const FCoords& Coords);
	static uint64 KeyOf(const FCoords& Coords);
	static FCoords CoordsOf(uint64 Key);
	static int32 GetHeadCount(const FCell& Cell);
	template <typename FVisit> static void ForEachCellIn(const FCoords& Low, const FCoords& High, const FVisit& Visit);

	int32 FindSlot(uint64 Key) const;
	FCell& FindOrAddCell(uint64 Key);
	int32 AllocateChunk();
	void FreeChunk(int32 Index);
	// Calls Visit with the index and number of items of each of the cell's chunks until it returns false.
	template <typename FVisit> void ForEachChunkOf(const FCell& Cell, const FVisit& Visit) const;
	void PrefetchChunksOf(const FCell& Cell) const;
	FItemPlace FindItem(const FCell& Cell, const FPhysicsSceneEntry* Entry) const;
	// Re-lays the table at a size for the cells in use, and lets the emptied ones go.
	void Rebuild();
	void SetItem(int32 Chunk, int32 Index, const FItemBounds& Bounds, const FPhysicsSceneEntry* Entry);
	void MoveItem(const FItemPlace& From, const FItemPlace& To);
	void CollectFrom(const FCell& Cell, const FCellQuery& Query, TArray<const FPhysicsSceneEntry*>& OutEntries) const;

	TArray<FCell> Slots;
	TArray<FChunk> Chunks;
	// The chunk after each chunk in its cell's chain, or in the free list.
	TArray<int32> ChunkLinks;
	// The slots of the cells a query reaches, found before their items are read.
	mutable TArray<int32> QuerySlots;
	int32 FreeChunks = INDEX_NONE;
	int32 NumCells = 0;
	int32 NumEmptyCells = 0;
};
