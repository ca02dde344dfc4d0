/*
 * Walks a player through a doorway into an elevator room or an ordinary one and counts the result
 * screens that appear. EnterRoom builds the two paired rooms and makes the crossing; the
 * parameterised test runs it for each row of the table, and the last test goes on from an entered
 * elevator room with an objective.
 */
#include "FloorTestWorld.h"

#include "Floors/ProcGenElevatorRoom.h"

namespace
{
struct FEnteredRoomCase
{
	const char* Name;
	bool bElevator;
	bool bController;
	bool bScreenClass;
	int32 Screens;
};

const FEnteredRoomCase EnteredRoomCases[] = {
    {"the elevator room shows the result screen once entered", true, true, true, 1},
    {"an ordinary room shows none", false, true, true, 0},
    {"without the game's player controller there is none", true, false, true, 0},
    {"without a screen class there is none", true, true, false, 0},
};
} // namespace

class ProcGenElevatorRoomTest : public FFloorTestWorld
{
protected:
	AProcGenRoom* EnterRoom(const FEnteredRoomCase& Case)
	{
		if (Case.bController)
		{
			SpawnController();
		}
		AProcGenRoom* Old = SpawnRoom(TEXT("Old"), {{FVector::ZeroVector, 180.0f}});
		AProcGenRoom* New = Case.bElevator ? SpawnRoom<AProcGenElevatorRoom>(TEXT("New"), {{FVector::ZeroVector}})
		                                   : SpawnRoom(TEXT("New"), {{FVector::ZeroVector}});
		if (Case.bScreenClass)
		{
			New->SetFloorResultScreenClass(UFloorTestResultScreen::StaticClass());
		}
		// Pairing comes before OpenDoors, so that opening the old room's door opens the new
		// entrance with it. Called on New's door, it makes that one the visible half.
		DoorOf(New, 0)->SetPairedDoor(DoorOf(Old, 0));
		Old->bActive = true;
		Old->OpenDoors();
		SpawnPlayer(FVector(-200, 0, 0));
		WalkPlayer({-50, 0, 50, 200});
		return New;
	}
};

class ProcGenElevatorRoomEntryTest : public ProcGenElevatorRoomTest,
                                     public ::testing::WithParamInterface<FEnteredRoomCase>
{
};

TEST_P(ProcGenElevatorRoomEntryTest, EnteringShowsTheResultScreenOnlyFromTheElevatorRoom)
{
	const AProcGenRoom* Room = EnterRoom(GetParam());

	EXPECT_TRUE(Room->bActive);
	EXPECT_EQ(CountScreens(), GetParam().Screens);
}

// Tests are numbered by row because googletest allows only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Rooms, ProcGenElevatorRoomEntryTest, ::testing::ValuesIn(EnteredRoomCases),
                         [](const ::testing::TestParamInfo<FEnteredRoomCase>& Info)
                         { return std::to_string(Info.index); });

TEST_F(ProcGenElevatorRoomTest, ElevatorRoomWithAnObjectiveShowsTheScreenAgainWhenItCompletes)
{
	AProcGenRoom* Elevator = EnterRoom(EnteredRoomCases[0]);
	Elevator->CurrentObjective = EProcGenRoomObjective::KillAll;
	AActor* Target = World->SpawnActor<AActor>(AActor::StaticClass());

	// Adding the objective brings no screen: the one counted is from the entry. Completing its
	// single instance brings the second, and the entrance stays sealed throughout.
	Elevator->AddRoomObjectiveInstance(Target, EProcGenRoomObjective::KillAll);
	EXPECT_EQ(DoorOf(Elevator, 0)->DoorState, EProcGenDoorState::Sealed);
	EXPECT_EQ(CountScreens(), 1);

	Elevator->CompleteRoomObjectiveInstance(Target, EProcGenRoomObjective::KillAll);
	EXPECT_EQ(DoorOf(Elevator, 0)->DoorState, EProcGenDoorState::Sealed);
	EXPECT_EQ(CountScreens(), 2);
}
