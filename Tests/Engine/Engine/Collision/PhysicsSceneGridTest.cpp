#include "Collision/PhysicsSceneGrid.h"

#include "Math/RandomStream.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr float Cell = FPhysicsSceneGrid::CellSize;

// Boxes listed in a grid under stand-in entries, and what a query should find among them: each box that meets it,
// and perhaps some that come within the grid's tolerance of it.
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
	// Whether the query found each box that meets it once, and none that is further from it than the tolerance.
	testing::AssertionResult FindsWhatMeets(const FBox& Query) const
	{
		const std::vector<int32> Found = Collected(Query);
		const std::vector<int32> Meeting = Expected(Query);
		const std::vector<int32> Near = Expected(Query.ExpandBy(FPhysicsSceneGrid::Tolerance));
		if (std::adjacent_find(Found.begin(), Found.end()) != Found.end())
		{
			return testing::AssertionFailure() << "a box was found twice";
		}
		if (!std::includes(Found.begin(), Found.end(), Meeting.begin(), Meeting.end()))
		{
			return testing::AssertionFailure() << "a box that meets the query was missed";
		}
		if (!std::includes(Near.begin(), Near.end(), Found.begin(), Found.end()))
		{
			return testing::AssertionFailure() << "a box out of the query's reach was found";
		}
		return testing::AssertionSuccess();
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
// every query, from a point to past the grid's reach, finds the boxes that meet it, each once.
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
			EXPECT_TRUE(Model.FindsWhatMeets(Query)) << "round " << Round << ", size " << Size;
		}
		const FBox Everywhere(FVector(-1.e9f), FVector(1.e9f));
		EXPECT_TRUE(Model.FindsWhatMeets(Everywhere)) << "round " << Round;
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
	EXPECT_TRUE(Model.FindsWhatMeets(Row));
	EXPECT_EQ(Model.Collected(Row).size(), static_cast<SIZE_T>(NumBoxes / 2 - 1));
}

// Boxes are kept to within the tolerance, near the origin and far from it, on either side of a cell's corner: a box
// that touches the query is found, one just past the tolerance is not.
TEST(PhysicsSceneGridTest, BoxesNextToTheQueryAreFoundByWhetherTheyTouchIt)
{
	constexpr float Apart = 2.0f * FPhysicsSceneGrid::Tolerance;
	struct FCase
	{
		const char* Name;
		// Where the query's low corner lies; the query reaches a little over a cell along X from there.
		FVector Corner;
		// How far the box is from the query along X: past its high side, or before its low side.
		float Gap;
		bool bBefore;
		bool bFound;
	};
	const FVector Origin(0.0f);
	const FVector AboveCellCorner(Cell - 0.01f, 3.0f, 3.0f);
	const FVector BelowOrigin(-3.0f * Cell + 0.02f);
	const FVector FarOut(1.e5f + 0.5f, -1.e5f, 2.e4f);
	const FCase Cases[] = {
	    {"touching, at the origin", Origin, 0.0f, false, true},
	    {"overlapping, at the origin", Origin, -0.01f, false, true},
	    {"apart, at the origin", Origin, Apart, false, false},
	    {"touching before, at the origin", Origin, 0.0f, true, true},
	    {"apart before, at the origin", Origin, Apart, true, false},
	    {"touching, from a cell's corner up", AboveCellCorner, 0.0f, false, true},
	    {"apart, from a cell's corner up", AboveCellCorner, Apart, false, false},
	    {"touching before, from a cell's corner up", AboveCellCorner, 0.0f, true, true},
	    {"touching, below the origin", BelowOrigin, 0.0f, false, true},
	    {"apart, below the origin", BelowOrigin, Apart, false, false},
	    {"touching before, below the origin", BelowOrigin, 0.0f, true, true},
	    {"apart before, below the origin", BelowOrigin, Apart, true, false},
	    {"touching, far out", FarOut, 0.0f, false, true},
	    {"apart, far out", FarOut, Apart, false, false},
	    {"touching before, far out", FarOut, 0.0f, true, true},
	};
	for (const FCase& Case : Cases)
	{
		FGridModel Model(1);
		const FBox Query(Case.Corner, Case.Corner + FVector(Cell + 0.02f, 10.0f, 10.0f));
		const float BoxMinX = Case.bBefore ? Query.Min.X - Case.Gap - 20.0f : Query.Max.X + Case.Gap;
		const FVector BoxMin(BoxMinX, Case.Corner.Y + 1.0f, Case.Corner.Z + 1.0f);
		Model.Place(0, FBox(BoxMin, BoxMin + FVector(20.0f)));
		EXPECT_EQ(Model.Collected(Query).size(), Case.bFound ? 1u : 0u) << Case.Name;
	}
}

// Every item of a full chunk and of the head after it is tested along every axis, on both sides: a box just past
// the query is not found wherever it sits in its cell's list, and one that touches the query is found alone.
TEST(PhysicsSceneGridTest, EachItemOfACellIsTestedOnEverySide)
{
	constexpr int32 NumBoxes = 20;
	constexpr float Apart = 2.0f * FPhysicsSceneGrid::Tolerance;
	const FBox Query(FVector(100.0f), FVector(140.0f));
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		for (const bool bBelow : {false, true})
		{
			const auto BoxAt = [&Query, Axis, bBelow](float Gap)
			{
				FBox Box(FVector(110.0f), FVector(130.0f));
				Box.Min[Axis] = bBelow ? Query.Min[Axis] - Gap - 20.0f : Query.Max[Axis] + Gap;
				Box.Max[Axis] = Box.Min[Axis] + 20.0f;
				return Box;
			};
			for (int32 Touching = 0; Touching < NumBoxes; ++Touching)
			{
				FGridModel Model(NumBoxes);
				for (int32 Index = 0; Index < NumBoxes; ++Index)
				{
					Model.Place(Index, BoxAt(Index == Touching ? 0.0f : Apart));
				}
				EXPECT_EQ(Model.Collected(Query), std::vector<int32>{Touching})
				    << "axis " << Axis << (bBelow ? ", below" : ", above") << ", item " << Touching;
			}
		}
	}
}

// A box that starts just above a cell's corner lies in that cell alone, and a query from the cell below finds it
// there, once.
TEST(PhysicsSceneGridTest, BoxJustAboveACellCornerIsFoundFromTheCellBelow)
{
	const float Offsets[] = {0.0f, 0.001f, 0.03f, FPhysicsSceneGrid::Tolerance};
	for (const float Offset : Offsets)
	{
		FGridModel Model(1);
		const FVector Min(Cell + Offset, 2.0f * Cell - 0.001f, 5.0f);
		Model.Place(0, FBox(Min, Min + FVector(10.0f)));
		const FBox Query(FVector(Cell - 20.0f, 2.0f * Cell - 20.0f, 0.0f),
		                 FVector(Cell + 20.0f, 2.0f * Cell + 20.0f, 20.0f));
		EXPECT_EQ(Model.Collected(Query).size(), 1u) << "offset " << Offset;
	}
}
} // namespace
