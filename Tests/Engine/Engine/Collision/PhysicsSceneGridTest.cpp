#include "Collision/PhysicsSceneGrid.h"

#include "Math/RandomStream.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr float Cell = FPhysicsSceneGrid::CellSize;

// Boxes listed in a grid under stand-in entries, and what a query should find among them: each box that meets it.
class FGridModel
{
public:
	explicit FGridModel(int32 Count) : Tokens(static_cast<SIZE_T>(Count)), Boxes(static_cast<SIZE_T>(Count)) {}

	void Place(int32 Index, const FBox& Box)
	{
		if (Boxes[Index].IsValid)
		{
			Grid.Remove(Boxes[Index], EntryOf(Index));
		}
		Boxes[Index] = Box;
		Grid.Add(Box, EntryOf(Index));
	}
	void Take(int32 Index)
	{
		Grid.Remove(Boxes[Index], EntryOf(Index));
		Boxes[Index] = FBox();
	}
	std::vector<int32> Expected(const FBox& Query) const
	{
		std::vector<int32> Found;
		for (int32 Index = 0; Index < static_cast<int32>(Boxes.size()); ++Index)
		{
			if (Boxes[Index].IsValid && Boxes[Index].Intersect(Query))
			{
				Found.push_back(Index);
			}
		}
		return Found;
	}
	std::vector<int32> Collected(const FBox& Query) const
	{
		TArray<const FPhysicsSceneEntry*> Entries;
		Grid.Collect(Query, Entries);
		std::vector<int32> Found;
		for (const FPhysicsSceneEntry* Entry : Entries)
		{
			Found.push_back(static_cast<int32>(reinterpret_cast<const int32*>(Entry) - Tokens.data()));
		}
		std::sort(Found.begin(), Found.end());
		return Found;
	}

	FPhysicsSceneGrid Grid;

private:
	// The grid never reads its entries: any distinct addresses stand in for them.
	const FPhysicsSceneEntry* EntryOf(int32 Index) const
	{
		return reinterpret_cast<const FPhysicsSceneEntry*>(&Tokens[static_cast<SIZE_T>(Index)]);
	}

	std::vector<int32> Tokens;
	std::vector<FBox> Boxes;
};

FBox RandomBox(FRandomStream& Random, float Reach, float MaxSize)
{
	const FVector Min(Random.FRandRange(-Reach, Reach), Random.FRandRange(-Reach, Reach),
	                  Random.FRandRange(-Reach, Reach));
	return FBox(Min, Min + FVector(Random.FRandRange(0.0f, MaxSize), Random.FRandRange(0.0f, MaxSize),
	                               Random.FRandRange(0.0f, MaxSize)));
}

// Boxes crowd a few cells on both sides of the origin, many to a cell, and keep moving, leaving and coming back;
// every query, from a point to past the grid's reach, finds exactly the boxes that meet it, each once.
TEST(PhysicsSceneGridTest, CollectFindsEachBoxThatMeetsTheQueryOnce)
{
	constexpr int32 NumBoxes = 300;
	FRandomStream Random(7);
	FGridModel Model(NumBoxes);
	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		Model.Place(Index, RandomBox(Random, 2.0f * Cell, FPhysicsSceneGrid::MaxRoomSize));
	}
	const float QuerySizes[] = {0.0f, 10.0f, Cell, 3.0f * Cell, 20.0f * Cell};
	for (int32 Round = 0; Round < 20; ++Round)
	{
		for (int32 Index = 0; Index < NumBoxes; ++Index)
		{
			const int32 Change = Random.RandRange(0, 5);
			if (Change == 0)
			{
				Model.Take(Index);
			}
			else if (Change <= 2)
			{
				Model.Place(Index, RandomBox(Random, 2.0f * Cell, FPhysicsSceneGrid::MaxRoomSize));
			}
		}
		for (const float Size : QuerySizes)
		{
			const FBox Query = RandomBox(Random, 3.0f * Cell, Size);
			EXPECT_EQ(Model.Collected(Query), Model.Expected(Query)) << "round " << Round << ", size " << Size;
		}
		const FBox Everywhere(FVector(-1.e9f), FVector(1.e9f));
		EXPECT_EQ(Model.Collected(Everywhere), Model.Expected(Everywhere)) << "round " << Round;
	}
}

// Cells emptied by shapes moving on stay for the shapes that come after, until they outnumber the cells in use.
TEST(PhysicsSceneGridTest, EmptiedCellsStayUntilTheyOutnumberTheCellsInUse)
{
	constexpr int32 NumBoxes = 600;
	FGridModel Model(NumBoxes);
	const auto BoxInCell = [](int32 Index)
	{
		const FVector Min(static_cast<float>(Index) * Cell + 1.0f, 1.0f, 1.0f);
		return FBox(Min, Min + FVector(10.0f));
	};
	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		Model.Place(Index, BoxInCell(Index));
	}
	ASSERT_EQ(Model.Grid.GetNumCells(), NumBoxes);
	for (int32 Index = 0; Index < NumBoxes / 2; ++Index)
	{
		Model.Take(Index);
	}
	EXPECT_EQ(Model.Grid.GetNumCells(), NumBoxes);
	Model.Place(0, BoxInCell(0));
	EXPECT_EQ(Model.Grid.GetNumCells(), NumBoxes);
	Model.Take(0);
	Model.Take(NumBoxes / 2);
	EXPECT_EQ(Model.Grid.GetNumCells(), NumBoxes / 2 - 1);
	const FBox Row(FVector(-Cell), FVector(static_cast<float>(NumBoxes) * Cell, Cell, Cell));
	EXPECT_EQ(Model.Collected(Row), Model.Expected(Row));
	EXPECT_EQ(Model.Collected(Row).size(), static_cast<SIZE_T>(NumBoxes / 2 - 1));
}
} // namespace
