/*
 * Draws room indices from UProcGenManagerComponent::ChooseRoomIndex with fixed seeds and checks
 * them against the rules on repeats and decorators. Each table case pairs a room list and the
 * previous room's name with the indices a draw may give, and the parameterised test demands that
 * many draws stay inside that set and cover it. Two plain tests then measure how often index 0
 * comes as the fallback, and check that an empty list leaves the stream untouched.
 */
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoomsDataAsset.h"

#include <gtest/gtest.h>

namespace
{
FProcGenRoomDataDefinition Room(const TCHAR* Name, bool bDecorator = false)
{
	return FProcGenRoomDataDefinition{Name, 1.0f, bDecorator};
}

// Order matters, since the cases refer to rooms by index: 0 and 3 differ only in letter case, and
// 1 and 2 are the decorators.
const TArray<FProcGenRoomDataDefinition> Floor = {
    Room(TEXT("/Rooms/Corridor")), Room(TEXT("/Rooms/Hall"), true), Room(TEXT("/Rooms/Alcove"), true),
    Room(TEXT("/Rooms/corridor")), Room(TEXT("/Rooms/Plate")),      Room(TEXT("/Rooms/Arena")),
};

struct FChoiceCase
{
	const char* Name;
	TArray<FProcGenRoomDataDefinition> Rooms;
	const TCHAR* PreviousRoomName;
	// Every index a draw may give, and those of them that must turn up over many draws.
	TSet<int32> Allowed;
};

const FChoiceCase ChoiceCases[] = {
    {"after an unknown room index 0 never comes", Floor, TEXT("/Rooms/Elsewhere"), {1, 2, 3, 4, 5}},
    {"after the corridor neither spelling follows", Floor, TEXT("/Rooms/Corridor"), {0, 1, 2, 4, 5}},
    {"the repeat rule ignores letter case", Floor, TEXT("/ROOMS/PLATE"), {0, 1, 2, 3, 5}},
    {"no decorator after a decorator", Floor, TEXT("/Rooms/hall"), {0, 3, 4, 5}},
    {"a decorator fallback may follow a decorator",
     {Room(TEXT("/Rooms/Hall"), true), Room(TEXT("/Rooms/Alcove"), true), Room(TEXT("/Rooms/Plate"))},
     TEXT("/Rooms/Alcove"),
     {0, 2}},
    {"a single room is always chosen", {Room(TEXT("/Rooms/Corridor"))}, TEXT("/Rooms/Corridor"), {0}},
};

class ProcGenRoomChoiceTest : public ::testing::TestWithParam<FChoiceCase>
{
};

TEST_P(ProcGenRoomChoiceTest, DrawsStayWithinTheRulesAndReachEveryAllowedRoom)
{
	const FChoiceCase& Case = GetParam();
	FRandomStream Stream(1234);
	TSet<int32> Seen;
	for (int32 Draw = 0; Draw < 2000; ++Draw)
	{
		const int32 Index = UProcGenManagerComponent::ChooseRoomIndex(Case.Rooms, Case.PreviousRoomName, Stream);
		ASSERT_TRUE(Case.Allowed.Contains(Index)) << "drew " << Index;
		Seen.Add(Index);
	}
	// Every index seen has already been found in Allowed, so equal counts mean equal sets.
	EXPECT_EQ(Seen.Num(), Case.Allowed.Num());
}

// The cases are named by index because their descriptions contain spaces, which test names may
// not.
INSTANTIATE_TEST_SUITE_P(Rules, ProcGenRoomChoiceTest, ::testing::ValuesIn(ChoiceCases),
                         [](const ::testing::TestParamInfo<FChoiceCase>& Info) { return std::to_string(Info.index); });

TEST(ProcGenRoomChoiceRulesTest, FallbackComesOnlyAsOftenAsARejectedDraw)
{
	// With the corridor just passed, index 0 stands in only for its other spelling, one of the five rooms a draw
	// can give.
	FRandomStream Stream(99);
	int32 Fallbacks = 0;
	constexpr int32 Draws = 5000;
	for (int32 Draw = 0; Draw < Draws; ++Draw)
	{
		Fallbacks += UProcGenManagerComponent::ChooseRoomIndex(Floor, TEXT("/Rooms/Corridor"), Stream) == 0 ? 1 : 0;
	}
	// One draw in five is 0.2, so about 1000 of the 5000 draws; 850 to 1150 pass.
	EXPECT_NEAR(static_cast<float>(Fallbacks) / Draws, 0.2f, 0.03f);
}

TEST(ProcGenRoomChoiceRulesTest, AnEmptyListGivesNoRoomAndDrawsNothing)
{
	FRandomStream Stream(5);
	EXPECT_EQ(UProcGenManagerComponent::ChooseRoomIndex({}, TEXT("/Rooms/Corridor"), Stream), INDEX_NONE);
	// A draw would have moved the seed on from 5.
	EXPECT_EQ(Stream.GetCurrentSeed(), 5);
}
} // namespace
