#include "Collision/PhysicsSceneGrid.h"

#include "HAL/PlatformMisc.h"

#include <bit>
#include <emmintrin.h>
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
// Item steps to a unit.
constexpr float StepsPerUnit = 16.0f;

// The range of an item's steps.
constexpr int32 MinStep = -32768;
constexpr int32 MaxStep = 32767;

// Steps within the range; not a number is the lowest.
float ClampSteps(float Steps)
{
	return Steps > static_cast<float>(MinStep) ? FMath::Min(Steps, static_cast<float>(MaxStep))
	                                           : static_cast<float>(MinStep);
}

// For values well within an int32, truncating and stepping down below zero is the floor, without a library call.
int32 FloorOf(float Value)
{
	const int32 Truncated = static_cast<int32>(Value);
	return Truncated - (Value < static_cast<float>(Truncated) ? 1 : 0);
}

// The step at or below an offset from a cell's low corner, and one more, so that rounding the offset itself never
// makes a box smaller; it stays on the offset's side of the corner.
int32 LowStep(float Offset)
{
	const int32 Step = FloorOf(ClampSteps(Offset * StepsPerUnit)) - 1;
	return Offset >= 0.0f ? FMath::Max(Step, 0) : Step;
}

// The step at or above an offset from a cell's low corner, and one more.
int32 HighStep(float Offset)
{
	return -FloorOf(-ClampSteps(Offset * StepsPerUnit)) + 1;
}

FVector ClampToReach(const FVector& Point)
{
	const auto Clamp = [](float Value) { return Value > -GridReach ? FMath::Min(Value, GridReach) : -GridReach; };
	return FVector(Clamp(Point.X), Clamp(Point.Y), Clamp(Point.Z));
}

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
	// The cell size is a power of two, so this is exactly the division; callers keep points within reach.
	const auto Cell = [](float Value) { return FloorOf(Value * (1.0f / CellSize)); };
	return {Cell(Point.X), Cell(Point.Y), Cell(Point.Z)};
}

FVector FPhysicsSceneGrid::OriginOf(const FCoords& Coords)
{
	return FVector(static_cast<float>(Coords.X), static_cast<float>(Coords.Y), static_cast<float>(Coords.Z)) * CellSize;
}

FPhysicsSceneGrid::FItemBounds FPhysicsSceneGrid::MakeItemBounds(const FBox& Room, const FCoords& Coords)
{
	const FVector Origin = OriginOf(Coords);
	const FVector Low = Room.Min - Origin;
	const FVector High = Room.Max - Origin;
	FItemBounds Bounds;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		Bounds.Steps[Axis] = static_cast<int16>(LowStep(Low[Axis]));
		Bounds.Steps[Axis + 3] = static_cast<int16>(HighStep(High[Axis]));
	}
	return Bounds;
}

FPhysicsSceneGrid::FCellQuery FPhysicsSceneGrid::MakeCellQuery(const FBox& Box, const FCoords& Low,
                                                               const FCoords& Coords)
{
	const FVector Origin = OriginOf(Coords);
	const FVector QueryLow = Box.Min - Origin;
	const FVector QueryHigh = Box.Max - Origin;
	const int32 QueryLowCells[3] = {Low.X, Low.Y, Low.Z};
	const int32 CellCoords[3] = {Coords.X, Coords.Y, Coords.Z};
	FCellQuery Query;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Where the query starts in this cell, the meeting's low corner does too. Where it starts in a cell below,
		// that corner is the item's own, in this cell only if the item does not reach the cell below. Where it
		// starts above, no item is this cell's to answer.
		const int32 QueryLowCell = QueryLowCells[Axis];
		const int32 Cell = CellCoords[Axis];
		const int32 LowestItemMin = Cell == QueryLowCell ? MinStep : (Cell > QueryLowCell ? 0 : MaxStep);
		Query.SetBounds(Axis, LowestItemMin, FMath::Min(HighStep(QueryHigh[Axis]), MaxStep));
		Query.SetBounds(Axis + 3, FMath::Max(LowStep(QueryLow[Axis]), MinStep), MaxStep);
	}
	return Query;
}

void FPhysicsSceneGrid::FCellQuery::SetBounds(int32 Step, int32 InLowest, int32 InHighest)
{
	for (int32 Lane = 0; Lane < GroupItems; ++Lane)
	{
		const int32 At = (Step % 2) * GroupItems + Lane;
		Lowest[Step / 2][At] = static_cast<int16>(InLowest);
		Highest[Step / 2][At] = static_cast<int16>(InHighest);
	}
}

uint32 FPhysicsSceneGrid::FCellQuery::FindAmong(const FChunk& Chunk, int32 Count) const
{
	const auto Load = [](const int16* Lanes) { return _mm_load_si128(reinterpret_cast<const __m128i*>(Lanes)); };
	uint32 Missed = 0;
	for (int32 Group = 0; Group * GroupItems < Count; ++Group)
	{
		// A lane is set where its step lies outside the query's bounds for it; an item is missed where any of its
		// steps is, in either half of a row.
		__m128i Outside = _mm_setzero_si128();
		for (int32 Row = 0; Row < NumSteps / 2; ++Row)
		{
			const __m128i Steps = Load(Chunk.Steps[Group][2 * Row]);
			Outside = _mm_or_si128(Outside, _mm_cmplt_epi16(Steps, Load(Lowest[Row])));
			Outside = _mm_or_si128(Outside, _mm_cmpgt_epi16(Steps, Load(Highest[Row])));
		}
		Outside = _mm_or_si128(Outside, _mm_unpackhi_epi64(Outside, Outside));
		const uint32 GroupMissed = static_cast<uint32>(_mm_movemask_epi8(_mm_packs_epi16(Outside, Outside))) & 0xfu;
		Missed |= GroupMissed << (Group * GroupItems);
	}
	return ~Missed & ((1u << Count) - 1);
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
		ChunkLinks.Add(INDEX_NONE);
		return Chunks.AddDefaulted();
	}
	const int32 Index = FreeChunks;
	FreeChunks = ChunkLinks[Index];
	return Index;
}

void FPhysicsSceneGrid::FreeChunk(int32 Index)
{
	ChunkLinks[Index] = FreeChunks;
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
			              ChunkLinks[Chunk] = Cell.Head;
			              Cell.Head = Chunk;
			              HeadCount = 0;
		              }
		              if (Cell.NumItems == 0)
		              {
			              --NumEmptyCells;
		              }
		              SetItem(Cell.Head, HeadCount, MakeItemBounds(Room, Coords), Entry);
		              ++Cell.NumItems;
	              });
}

void FPhysicsSceneGrid::SetItem(int32 Chunk, int32 Index, const FItemBounds& Bounds, const FPhysicsSceneEntry* Entry)
{
	FChunk& Items = Chunks[Chunk];
	for (int32 Step = 0; Step < NumSteps; ++Step)
	{
		Items.StepOf(Index, Step) = Bounds.Steps[Step];
	}
	Items.Entries[Index] = Entry;
}

FPhysicsSceneGrid::FItemBounds FPhysicsSceneGrid::FChunk::BoundsOf(int32 Index) const
{
	FItemBounds Bounds;
	for (int32 Step = 0; Step < NumSteps; ++Step)
	{
		Bounds.Steps[Step] = Steps[Index / GroupItems][Step][Index % GroupItems];
	}
	return Bounds;
}

void FPhysicsSceneGrid::MoveItem(const FItemPlace& From, const FItemPlace& To)
{
	const FChunk& Source = Chunks[From.Chunk];
	SetItem(To.Chunk, To.Index, Source.BoundsOf(From.Index), Source.Entries[From.Index]);
}

template <typename FVisit> void FPhysicsSceneGrid::ForEachChunkOf(const FCell& Cell, const FVisit& Visit) const
{
	int32 Count = GetHeadCount(Cell);
	for (int32 Chunk = Cell.Head, Left = Cell.NumItems; Left > 0;
	     Left -= Count, Count = ChunkItems, Chunk = ChunkLinks[Chunk])
	{
		if (!Visit(Chunk, Count))
		{
			return;
		}
	}
}

FPhysicsSceneGrid::FItemPlace FPhysicsSceneGrid::FindItem(const FCell& Cell, const FPhysicsSceneEntry* Entry) const
{
	FItemPlace Found;
	ForEachChunkOf(Cell,
	               [this, Entry, &Found](int32 Chunk, int32 Count)
	               {
		               for (int32 Index = 0; Index < Count; ++Index)
		               {
			               if (Chunks[Chunk].Entries[Index] == Entry)
			               {
				               Found = FItemPlace{Chunk, Index};
				               return false;
			               }
		               }
		               return true;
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
		              const FItemPlace Found = FindItem(Cell, Entry);
		              if (Found.Chunk == INDEX_NONE)
		              {
			              return;
		              }
		              const int32 HeadCount = GetHeadCount(Cell);
		              MoveItem(FItemPlace{Cell.Head, HeadCount - 1}, Found);
		              --Cell.NumItems;
		              if (HeadCount == 1 && Cell.NumItems > 0)
		              {
			              const int32 Emptied = Cell.Head;
			              Cell.Head = ChunkLinks[Emptied];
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

void FPhysicsSceneGrid::CollectFrom(const FCell& Cell, const FCellQuery& Query,
                                    TArray<const FPhysicsSceneEntry*>& OutEntries) const
{
	ForEachChunkOf(Cell,
	               [this, &Query, &OutEntries](int32 Chunk, int32 Count)
	               {
		               const FChunk& Items = Chunks[Chunk];
		               for (uint32 Found = Query.FindAmong(Items, Count); Found != 0; Found &= Found - 1)
		               {
			               OutEntries.Add(Items.Entries[std::countr_zero(Found)]);
		               }
		               return true;
	               });
}

void FPhysicsSceneGrid::PrefetchChunksOf(const FCell& Cell) const
{
	ForEachChunkOf(Cell,
	               [this](int32 Chunk, int32)
	               {
		               FPlatformMisc::PrefetchBlock(&Chunks[Chunk], sizeof(FChunk));
		               return true;
	               });
}

void FPhysicsSceneGrid::Collect(const FBox& Box, TArray<const FPhysicsSceneEntry*>& OutEntries) const
{
	const FCoords Low = CellOf(ClampToReach(Box.Min));
	const FCoords High = CellOf(ClampToReach(Box.Max));
	const int64 NumQueryCells = (static_cast<int64>(High.X) - Low.X + 1) * (static_cast<int64>(High.Y) - Low.Y + 1) *
	                            (static_cast<int64>(High.Z) - Low.Z + 1);
	QuerySlots.Reset();
	if (NumQueryCells > MaxQueryCells)
	{
		for (int32 Slot = 0; Slot < Slots.Num(); ++Slot)
		{
			if (Slots[Slot].Key != EmptyKey)
			{
				QuerySlots.Add(Slot);
			}
		}
	}
	else
	{
		ForEachCellIn(Low, High,
		              [this](const FCoords& Coords)
		              {
			              const uint64 Key = KeyOf(Coords);
			              const int32 Slot = FindSlot(Key);
			              if (Slots[Slot].Key == Key)
			              {
				              PrefetchChunksOf(Slots[Slot]);
				              QuerySlots.Add(Slot);
			              }
		              });
	}
	for (const int32 Slot : QuerySlots)
	{
		const FCell& Cell = Slots[Slot];
		CollectFrom(Cell, MakeCellQuery(Box, Low, CoordsOf(Cell.Key)), OutEntries);
	}
}
