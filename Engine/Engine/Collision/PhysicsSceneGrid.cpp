#include "Collision/PhysicsSceneGrid.h"

#include <utility>

namespace
{
// Cells are keyed by 21 bits a coordinate, which covers this far from the origin.
constexpr float GridReach = 1.e8f;
constexpr uint64 CoordinateMask = 0x1fffffu;
constexpr int32 CoordinateBits = 21;
// A query reaching more cells than this reads every cell instead.
constexpr int64 MaxQueryCells = 64;
// The table starts at this many slots and is never smaller.
constexpr int32 MinSlots = 64;
// Emptied cells are kept for shapes that come back, up to this many or as many as the cells in use.
constexpr int32 MinEmptyCellsKept = 256;

bool IsWithinReach(const FVector& Point)
{
	return Point.GetAbsMax() < GridReach;
}

uint32 HashOf(uint64 Key)
{
	return static_cast<uint32>((Key * 0x9e3779b97f4a7c15ull) >> 32);
}
} // namespace

FPhysicsSceneGrid::FPhysicsSceneGrid()
{
	Slots.Init(FCell(), MinSlots);
}

bool FPhysicsSceneGrid::Fits(const FBox& Room)
{
	const FVector Size = Room.GetSize();
	return Size.X <= MaxRoomSize && Size.Y <= MaxRoomSize && Size.Z <= MaxRoomSize && IsWithinReach(Room.Min) &&
	       IsWithinReach(Room.Max);
}

FPhysicsSceneGrid::FCoords FPhysicsSceneGrid::CellOf(const FVector& Point)
{
	// The cell size is a power of two, so this is exactly the division; callers keep points within reach, where
	// truncating and stepping down below zero is the floor, without a library call.
	const auto Cell = [](float Value)
	{
		const float Scaled = Value * (1.0f / CellSize);
		const int32 Truncated = static_cast<int32>(Scaled);
		return Truncated - (Scaled < static_cast<float>(Truncated) ? 1 : 0);
	};
	return {Cell(Point.X), Cell(Point.Y), Cell(Point.Z)};
}

uint64 FPhysicsSceneGrid::KeyOf(const FCoords& Coords)
{
	const auto Part = [](int32 Value) { return static_cast<uint64>(static_cast<uint32>(Value)) & CoordinateMask; };
	return Part(Coords.X) | (Part(Coords.Y) << CoordinateBits) | (Part(Coords.Z) << (2 * CoordinateBits));
}

FPhysicsSceneGrid::FCoords FPhysicsSceneGrid::CoordsOf(uint64 Key)
{
	const auto Part = [](uint64 Bits)
	{
		const uint32 Raised = static_cast<uint32>(Bits & CoordinateMask) << (32 - CoordinateBits);
		return static_cast<int32>(Raised) >> (32 - CoordinateBits);
	};
	return {Part(Key), Part(Key >> CoordinateBits), Part(Key >> (2 * CoordinateBits))};
}

int32 FPhysicsSceneGrid::GetHeadCount(const FCell& Cell)
{
	return Cell.NumItems == 0 ? 0 : (Cell.NumItems - 1) % ChunkItems + 1;
}

template <typename FVisit>
void FPhysicsSceneGrid::ForEachCellIn(const FCoords& Low, const FCoords& High, const FVisit& Visit)
{
	for (int32 X = Low.X; X <= High.X; ++X)
	{
		for (int32 Y = Low.Y; Y <= High.Y; ++Y)
		{
			for (int32 Z = Low.Z; Z <= High.Z; ++Z)
			{
				Visit(FCoords{X, Y, Z});
			}
		}
	}
}

int32 FPhysicsSceneGrid::FindSlot(uint64 Key) const
{
	const uint32 Mask = static_cast<uint32>(Slots.Num() - 1);
	uint32 Index = HashOf(Key) & Mask;
	while (Slots[static_cast<int32>(Index)].Key != Key && Slots[static_cast<int32>(Index)].Key != EmptyKey)
	{
		Index = (Index + 1) & Mask;
	}
	return static_cast<int32>(Index);
}

FPhysicsSceneGrid::FCell& FPhysicsSceneGrid::FindOrAddCell(uint64 Key)
{
	int32 Slot = FindSlot(Key);
	if (Slots[Slot].Key == Key)
	{
		return Slots[Slot];
	}
	// At most half the slots are taken, so that probes stay short.
	if ((NumCells + 1) * 2 > Slots.Num())
	{
		Rebuild();
		Slot = FindSlot(Key);
	}
	FCell& Cell = Slots[Slot];
	Cell = FCell{Key, INDEX_NONE, 0};
	++NumCells;
	++NumEmptyCells;
	return Cell;
}

int32 FPhysicsSceneGrid::AllocateChunk()
{
	if (FreeChunks == INDEX_NONE)
	{
		return Chunks.AddDefaulted();
	}
	const int32 Index = FreeChunks;
	FreeChunks = Chunks[Index].Next;
	return Index;
}

void FPhysicsSceneGrid::FreeChunk(int32 Index)
{
	Chunks[Index].Next = FreeChunks;
	FreeChunks = Index;
}

void FPhysicsSceneGrid::Rebuild()
{
	const TArray<FCell> Old = std::move(Slots);
	const int32 NumKept = NumCells - NumEmptyCells;
	int32 Size = MinSlots;
	while (Size < 4 * NumKept)
	{
		Size *= 2;
	}
	Slots.Init(FCell(), Size);
	for (const FCell& Cell : Old)
	{
		if (Cell.Key == EmptyKey)
		{
			continue;
		}
		if (Cell.NumItems == 0)
		{
			FreeChunk(Cell.Head);
			continue;
		}
		Slots[FindSlot(Cell.Key)] = Cell;
	}
	NumCells = NumKept;
	NumEmptyCells = 0;
}

void FPhysicsSceneGrid::Add(const FBox& Room, const FPhysicsSceneEntry* Entry)
{
	ForEachCellIn(CellOf(Room.Min), CellOf(Room.Max),
	              [this, &Room, Entry](const FCoords& Coords)
	              {
		              FCell& Cell = FindOrAddCell(KeyOf(Coords));
		              int32 HeadCount = GetHeadCount(Cell);
		              if (Cell.Head == INDEX_NONE || HeadCount == ChunkItems)
		              {
			              const int32 Chunk = AllocateChunk();
			              Chunks[Chunk].Next = Cell.Head;
			              Cell.Head = Chunk;
			              HeadCount = 0;
		              }
		              if (Cell.NumItems == 0)
		              {
			              --NumEmptyCells;
		              }
		              Chunks[Cell.Head].Items[HeadCount] = FItem{Room.Min, Room.Max, Entry};
		              ++Cell.NumItems;
	              });
}

template <typename FChunks, typename FVisit>
void FPhysicsSceneGrid::ForEachItemOf(FChunks& Chunks, const FCell& Cell, const FVisit& Visit)
{
	int32 Count = GetHeadCount(Cell);
	for (int32 Chunk = Cell.Head, Left = Cell.NumItems; Left > 0;
	     Left -= Count, Count = ChunkItems, Chunk = Chunks[Chunk].Next)
	{
		auto* const Items = Chunks[Chunk].Items;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!Visit(Items[Index]))
			{
				return;
			}
		}
	}
}

FPhysicsSceneGrid::FItem* FPhysicsSceneGrid::FindItem(const FCell& Cell, const FPhysicsSceneEntry* Entry)
{
	FItem* Found = nullptr;
	ForEachItemOf(Chunks, Cell,
	              [Entry, &Found](FItem& Item)
	              {
		              Found = Item.Entry == Entry ? &Item : nullptr;
		              return !Found;
	              });
	return Found;
}

void FPhysicsSceneGrid::Remove(const FBox& Room, const FPhysicsSceneEntry* Entry)
{
	ForEachCellIn(CellOf(Room.Min), CellOf(Room.Max),
	              [this, Entry](const FCoords& Coords)
	              {
		              const int32 Slot = FindSlot(KeyOf(Coords));
		              FCell& Cell = Slots[Slot];
		              FItem* Found = FindItem(Cell, Entry);
		              if (!Found)
		              {
			              return;
		              }
		              const int32 HeadCount = GetHeadCount(Cell);
		              FChunk& Head = Chunks[Cell.Head];
		              *Found = Head.Items[HeadCount - 1];
		              --Cell.NumItems;
		              if (HeadCount == 1 && Cell.NumItems > 0)
		              {
			              const int32 Emptied = Cell.Head;
			              Cell.Head = Head.Next;
			              FreeChunk(Emptied);
		              }
		              if (Cell.NumItems == 0)
		              {
			              ++NumEmptyCells;
		              }
	              });
	if (NumEmptyCells > MinEmptyCellsKept && NumEmptyCells > NumCells - NumEmptyCells)
	{
		Rebuild();
	}
}

void FPhysicsSceneGrid::CollectFrom(const FCell& Cell, const FCoords& Coords, const FBox& Box,
                                    TArray<const FPhysicsSceneEntry*>& OutEntries) const
{
	ForEachItemOf(Chunks, Cell,
	              [&Coords, &Box, &OutEntries](const FItem& Item)
	              {
		              // An entry in several cells the box reaches is taken from the one that holds the low corner of
		              // where its box and the query's meet.
		              if (Item.Meets(Box) && CellOf(Item.Min.ComponentMax(Box.Min)) == Coords)
		              {
			              OutEntries.Add(Item.Entry);
		              }
		              return true;
	              });
}

void FPhysicsSceneGrid::Collect(const FBox& Box, TArray<const FPhysicsSceneEntry*>& OutEntries) const
{
	const bool bWithinReach = IsWithinReach(Box.Min) && IsWithinReach(Box.Max);
	const FCoords Low = bWithinReach ? CellOf(Box.Min) : FCoords();
	const FCoords High = bWithinReach ? CellOf(Box.Max) : FCoords();
	const int64 NumQueryCells = (static_cast<int64>(High.X) - Low.X + 1) * (static_cast<int64>(High.Y) - Low.Y + 1) *
	                            (static_cast<int64>(High.Z) - Low.Z + 1);
	if (!bWithinReach || NumQueryCells > MaxQueryCells)
	{
		for (const FCell& Cell : Slots)
		{
			if (Cell.Key != EmptyKey)
			{
				CollectFrom(Cell, CoordsOf(Cell.Key), Box, OutEntries);
			}
		}
		return;
	}
	ForEachCellIn(Low, High,
	              [this, &Box, &OutEntries](const FCoords& Coords)
	              {
		              const uint64 Key = KeyOf(Coords);
		              const FCell& Cell = Slots[FindSlot(Key)];
		              if (Cell.Key == Key)
		              {
			              CollectFrom(Cell, Coords, Box, OutEntries);
		              }
	              });
}
