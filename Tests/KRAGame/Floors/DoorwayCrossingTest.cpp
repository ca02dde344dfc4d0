/*
 * Checks when walking through a pair of doors counts as entering the next room. The player is put
 * at a series of X positions, which makes it enter and leave the two triggers in a chosen order;
 * the event log, door states and active flags then tell whether the crossing was counted. Further
 * tests repeat the straight path with unpaired doors and with a character that is not the player,
 * where nothing may happen.
 */
#include "FloorTestWorld.h"

#include "Player/KRAGCharacterBase.h"

namespace
{
// The two doorway triggers meet at X = 0: the old room's reaches back to X = -64, the new room's on to X = 64. The
// player's capsule (radius 34) at -50 touches only the old one, at 0 both, at 50 only the new one.
struct FCrossingCase
{
	const char* Name;
	// Whether the new room is active before the walk; if so, going through must not count.
	bool bNewRoomActive;
	TArray<float> Xs;
	bool bCounted;
};

// Found by GoogleTest through argument lookup, so a failing case prints its name instead of its
// raw bytes.
void PrintTo(const FCrossingCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// What decides is the side on which the player finally leaves. In {-50, 0, 50, 0, -50, -200} it
// reaches the new trigger alone at 50 but ends in the old room, so nothing counts; with 50, 200 at
// the end the same detour counts once. The lone 200 jumps over both triggers.
const FCrossingCase CrossingCases[] = {
    {"straight through", false, {-50, 0, 50, 200}, true},
    {"into the doorway and back", false, {-50, 0, -50, -200}, false},
    {"through, back into the old trigger and out on the new side", false, {-50, 0, 50, 0, 50, 200}, true},
    {"through to the new trigger and back out into the old room", false, {-50, 0, 50, 0, -50, -200}, false},
    {"stepping back from the far side of the new trigger", false, {-50, 0, 50, 0, -50, 0, 50, 200}, true},
    {"into an already active room", true, {-50, 0, 50, 200}, false},
    {"across without touching either trigger", false, {200}, false},
};

// The full log of one counted crossing. It is compared as a whole, so a changed order or a
// repeated event fails too.
constexpr const char* CountedCrossingEvents =
    "Old.Door0.ClosedComplete(Old.Door0) New.Door0.Closed(New.Door0) New.Door0.BP_OnClosed "
    "Old.Deactivated(Old.Door0) Old.Door0.DoorwayExited(Old.Door0) "
    "New.Activated(New.Door0) New.Door0.Passed(New.Door0)";
} // namespace

// The old room, where the player stands, lies towards -X; the new room's entrance was paired with the old room's
// exit and both are open.
class DoorwayCrossingTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		Old = SpawnRoom(TEXT("Old"), {{FVector::ZeroVector, 180.0f}});
		New = SpawnRoom(TEXT("New"), {{FVector::ZeroVector, 0.0f}});
		// Paired before OpenDoors is called, since that one call on the old room has to leave both
		// doors open.
		DoorOf(New, 0)->SetPairedDoor(DoorOf(Old, 0));
		Old->bActive = true;
		Old->OpenDoors();
		SpawnPlayer(FVector(-200, 0, 0));
		Log.Reset();
	}

	AProcGenRoom* Old = nullptr;
	AProcGenRoom* New = nullptr;
};

class DoorwayCrossingScriptTest : public DoorwayCrossingTest, public ::testing::WithParamInterface<FCrossingCase>
{
};

TEST_P(DoorwayCrossingScriptTest, OnlyACrossingIntoAnInactiveRoomThatEndsOnTheFarSideCounts)
{
	const FCrossingCase& Case = GetParam();
	New->bActive = Case.bNewRoomActive;

	WalkPlayer(Case.Xs);

	EXPECT_EQ(LogText(), Case.bCounted ? CountedCrossingEvents : "");
	EXPECT_EQ(DoorOf(New, 0)->DoorState, Case.bCounted ? EProcGenDoorState::Sealed : EProcGenDoorState::Open);
	EXPECT_EQ(DoorOf(Old, 0)->DoorState, DoorOf(New, 0)->DoorState);
	// In the case of an already active room, both rooms stay active.
	EXPECT_EQ(Old->bActive, !Case.bCounted);
	EXPECT_EQ(New->bActive, Case.bCounted || Case.bNewRoomActive);
	// Back to 0 after every script, counted or not, so that nothing carries over into the next
	// approach.
	EXPECT_EQ(DoorOf(New, 0)->DoorwayState, 0);
	EXPECT_EQ(DoorOf(Old, 0)->DoorwayState, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DoorwayCrossingScriptTest, ::testing::ValuesIn(CrossingCases));

TEST_F(DoorwayCrossingTest, DoorsThatWereNeverPairedNeverCommitACrossing)
{
	// Set 1000 along Y, clear of the paired doors at the origin.
	AProcGenRoom* Left = SpawnRoom(TEXT("Left"), {{FVector(0, 1000, 0), 180.0f}});
	AProcGenRoom* Right = SpawnRoom(TEXT("Right"), {{FVector(0, 1000, 0), 0.0f}});
	Left->bActive = true;
	Player->SetActorLocation(FVector(-200, 1000, 0));
	Log.Reset();

	// The same path that counts in "straight through"; WalkPlayer keeps Y, so the player stays at
	// this doorway.
	WalkPlayer({-50, 0, 50, 200});

	EXPECT_EQ(LogText(), "");
	EXPECT_FALSE(Right->bActive);
	EXPECT_EQ(DoorOf(Right, 0)->DoorwayState, 0);
}

TEST_F(DoorwayCrossingTest, OnlyThePlayerCharacterIsSeenInTheDoorway)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("Walker"));
	ACharacter* Walker = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FVector(-200, 0, 0),
	                                                   FRotator::ZeroRotator, Parameters);
	// Again the counting path, so what differs is the kind of character.
	for (const float X : {-50.0f, 0.0f, 50.0f, 200.0f})
	{
		Walker->SetActorLocation(FVector(X, 0, 0));
	}

	EXPECT_EQ(LogText(), "");
	EXPECT_EQ(DoorOf(New, 0)->DoorwayState, 0);
}
