/*
 * Spawns rooms and doors in the floor test world and follows a room's objective from its draw to
 * its completion. The first tests replay the shared random stream on a copy to predict which
 * objective a new room picks, and check which doors a room owns. The counting tests start from one
 * room with four differently set doors, register and complete actors on it, and compare the
 * remaining count, the door states and the logged event order. Seeds are set before a room is
 * spawned or completed, as that is when it draws.
 */
#include "FloorTestWorld.h"

#include "Framework/DifficultyManagerComponent.h"
#include "Framework/RandomUtils.h"
#include "Player/KRAGCharacterBase.h"

namespace
{
using EObjective = EProcGenRoomObjective;

const TArray<EObjective> ThreeObjectives = {EObjective::KillAll, EObjective::DoorOpenerEntered,
                                            EObjective::TimerBeaten};

// Returned by reference, so that Initialize reseeds the very stream the rooms draw from and
// GetFraction advances it.
FRandomStream& ProcGenStream()
{
	return URandomUtils::GetNamedStream(FName(TEXT("ProcGen")));
}

struct FObjectiveDrawCase
{
	const char* Name;
	TArray<EObjective> Objectives;
	bool bGameMode;
	int32 AllowedIndex;
	// How many entries the draw may reach; 0 when the objective stays None.
	int32 Reach;
	// Whether the room takes a number from the stream, which is separate from Reach: allowed index
	// 0 has a single candidate yet still draws, while -1 gives the same entry without drawing.
	bool bDraws;
};

// With three objectives the reach is the allowed index plus one, held between 1 and 3: index 1
// reaches two entries, 10 reaches three and -1 reaches one.
const FObjectiveDrawCase ObjectiveDrawCases[] = {
    {"an empty list has no objective", {}, true, 10, 0, false},
    {"without a game mode there is no objective", ThreeObjectives, false, 10, 0, false},
    {"allowed index 0 gives the first entry", ThreeObjectives, true, 0, 1, true},
    {"a negative allowed index gives the first entry without a draw", ThreeObjectives, true, -1, 1, false},
    {"allowed index 1 reaches two entries", ThreeObjectives, true, 1, 2, true},
    {"the last index reaches the whole list", ThreeObjectives, true, 2, 3, true},
    {"an index beyond the count reaches the whole list", ThreeObjectives, true, 10, 3, true},
};
} // namespace

using ProcGenRoomTest = FFloorTestWorld;

TEST_F(ProcGenRoomTest, ObjectiveIsDrawnAsFarDownTheListAsTheFloorAllows)
{
	int32 Seed = 0;
	for (const FObjectiveDrawCase& Case : ObjectiveDrawCases)
	{
		SCOPED_TRACE(Case.Name);
		// The mode has to be in place before SpawnRoom, because the objective is checked as soon
		// as the room is spawned.
		World->SetGameMode(Case.bGameMode ? SpawnGameMode(Case.AllowedIndex) : nullptr);
		for (int32 Round = 0; Round < 12; ++Round)
		{
			// Seed runs on across cases, so each round has its own seed and its own room name.
			ProcGenStream().Initialize(++Seed);
			// A copy taken before the spawn: drawing from it predicts the room's draw without
			// moving the shared stream.
			FRandomStream Expected = ProcGenStream();
			const FString Name = FString::Printf(TEXT("Room%d"), Seed);

			const AProcGenRoom* Room = SpawnRoom(*Name, {}, Case.Objectives);

			EObjective ExpectedObjective = EObjective::None;
			if (Case.Reach > 0)
			{
				// A fraction of 0.7 with a reach of 3 gives 2.1, cut to index 2. The fraction
				// stays below 1, so the index stays below Reach.
				const int32 Index =
				    Case.bDraws ? FMath::TruncToInt(Expected.GetFraction() * static_cast<float>(Case.Reach)) : 0;
				ExpectedObjective = Case.Objectives[Index];
			}
			EXPECT_EQ(Room->CurrentObjective, ExpectedObjective);
			// Equal next numbers show that the room drew exactly as often as predicted: once where
			// bDraws is set, otherwise not at all.
			EXPECT_EQ(ProcGenStream().GetFraction(), Expected.GetFraction());
		}
	}
}

TEST_F(ProcGenRoomTest, GameModeWithoutDifficultyDataLeavesTheObjectiveNone)
{
	AFloorTestGameMode* GameMode = SpawnGameMode(10);
	// Taken away before the room is spawned, so that the room finds a game mode and a manager but
	// no data to read an allowed index from.
	GameMode->GetDifficultyManager()->SetDifficultyDataAsset(nullptr);

	EXPECT_EQ(SpawnRoom(TEXT("Room"), {}, ThreeObjectives)->CurrentObjective, EObjective::None);
}

TEST_F(ProcGenRoomTest, RoomTakesOnlyTheDoorsAttachedToItself)
{
	AProcGenRoom* Room = SpawnRoom(TEXT("Room"), {{FVector(0, 0, 0)}, {FVector(500, 0, 0)}});
	AFloorTestDoor* Loose = SpawnDoor(TEXT("Loose"), {FVector(0, 500, 0)});
	AFloorTestDoor* Nested = SpawnDoor(TEXT("Nested"), {FVector(0, 900, 0)});
	// Hangs from one of the room's doors, so it is below the room in the attachment tree but not
	// attached to the room itself.
	Nested->AttachToActor(DoorOf(Room, 0), FAttachmentTransformRules::KeepWorldTransform);
	AActor* Fixture = World->SpawnActor<AActor>(AActor::StaticClass());

	ASSERT_EQ(Room->Doors.Num(), 2);
	EXPECT_EQ(DoorOf(Room, 0)->Room.Get(), Room);
	EXPECT_EQ(DoorOf(Room, 1)->Room.Get(), Room);
	EXPECT_EQ(Loose->Room.Get(), nullptr);
	EXPECT_EQ(Nested->Room.Get(), nullptr);
	EXPECT_NE(Fixture, nullptr);
}

// A running room, its doors the visible sides of their doorways: its first door is paired and open, its second paired
// and sealed, its third closed and unpaired, its fourth paired and closed. The player controller and the result screen
// class are there for a sealed door.
class ProcGenRoomCountingTest : public FFloorTestWorld
{
protected:
	// Doors are paired before their states are set, and the log is cleared last, so that a test
	// sees only the events it causes itself.
	void SetUp() override
	{
		SpawnController();
		Room = SpawnRoom(TEXT("Room"),
		                 {{FVector(0, 0, 0)}, {FVector(0, 300, 0)}, {FVector(0, 600, 0)}, {FVector(0, 900, 0)}});
		Room->SetFloorResultScreenClass(UFloorTestResultScreen::StaticClass());
		Room->CurrentObjective = EObjective::KillAll;
		// Index 2 is left out, which makes the third door the unpaired one.
		for (const int32 Index : {0, 1, 3})
		{
			const FString Name = FString::Printf(TEXT("Partner%d"), Index);
			// The partner stands at the same spot turned by 180 degrees, as the other side of the
			// doorway.
			DoorOf(Room, Index)->SetPairedDoor(SpawnDoor(*Name, {DoorOf(Room, Index)->GetActorLocation(), 180.0f}));
		}
		DoorOf(Room, 0)->SetIsOpen(EProcGenDoorState::Open);
		DoorOf(Room, 1)->SetIsOpen(EProcGenDoorState::Sealed);
		for (AActor*& Target : Targets)
		{
			Target = World->SpawnActor<AActor>(AActor::StaticClass());
		}
		Log.Reset();
	}

	// States in the order of Room->Doors, so a whole row of doors can be compared at once.
	TArray<EProcGenDoorState> DoorStates() const
	{
		TArray<EProcGenDoorState> States;
		for (int32 Index = 0; Index < Room->Doors.Num(); ++Index)
		{
			States.Add(DoorOf(Room, Index)->DoorState);
		}
		return States;
	}

	AProcGenRoom* Room = nullptr;
	// Plain actors will do, since registration asks nothing of their class.
	AActor* Targets[3] = {};
};

TEST_F(ProcGenRoomCountingTest, FirstRegistrationClosesOnlyTheOpenDoorsAndRepeatsAndWrongTypesAreIgnored)
{
	Room->AddRoomObjectiveInstance(Targets[0], EObjective::KillAll);

	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(DoorStates(), (TArray<EProcGenDoorState>{EProcGenDoorState::Closed, EProcGenDoorState::Sealed,
	                                                   EProcGenDoorState::Closed, EProcGenDoorState::Closed}));
	// Only the first door was open, so it alone raises events; its partner reports before it does.
	EXPECT_EQ(LogText(), "Partner0.ClosedComplete(Partner0) Room.Door0.Closed(Room.Door0) Room.Door0.BP_OnClosed");

	Log.Reset();
	// Three calls that must change nothing: an actor already registered, an objective other than
	// the room's current one, and a null actor.
	Room->AddRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	Room->AddRoomObjectiveInstance(Targets[1], EObjective::TimerBeaten);
	Room->AddRoomObjectiveInstance(nullptr, EObjective::KillAll);
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(Room->ObjectiveInstances.Num(), 1);

	Room->AddRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	EXPECT_EQ(Room->RemainingObjectiveCount, 2);
	// A second actor raises the count, but the doors are closed by now and no further event goes
	// out.
	EXPECT_EQ(LogText(), "");
}

TEST_F(ProcGenRoomCountingTest, CompletionCountsEachRegisteredActorOnceHoweverItEnds)
{
	for (AActor* Target : Targets)
	{
		Room->AddRoomObjectiveInstance(Target, EObjective::KillAll);
	}
	AActor* Stranger = World->SpawnActor<AActor>(AActor::StaticClass());

	// Neither an unregistered actor nor a registered one with the wrong objective may lower the
	// count of 3.
	Room->CompleteRoomObjectiveInstance(Stranger, EObjective::KillAll);
	Room->CompleteRoomObjectiveInstance(Targets[0], EObjective::TimerBeaten);
	EXPECT_EQ(Room->RemainingObjectiveCount, 3);

	// Dies, then is destroyed: one completion.
	Room->CompleteRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	Targets[0]->Destroy();
	EXPECT_EQ(Room->RemainingObjectiveCount, 2);

	// The reverse order of the case above: destruction already counts as completion, so the
	// explicit call after it finds nothing to complete and the count goes from 2 to 1 once.
	Targets[1]->Destroy();
	Room->CompleteRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(DoorOf(Room, 0)->DoorState, EProcGenDoorState::Closed);
	EXPECT_EQ(CountScreens(), 0);

	Log.Reset();
	Room->CompleteRoomObjectiveInstance(Targets[2], EObjective::KillAll);

	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
	EXPECT_TRUE(Room->ObjectiveInstances.IsEmpty());
	// Completion opens the paired doors, including the fourth, which was closed from the start.
	// The sealed door stays sealed and the unpaired one stays closed.
	EXPECT_EQ(DoorStates(), (TArray<EProcGenDoorState>{EProcGenDoorState::Open, EProcGenDoorState::Sealed,
	                                                   EProcGenDoorState::Closed, EProcGenDoorState::Open}));
	EXPECT_EQ(LogText(), "Partner0.OpenedComplete(Partner0) Room.Door0.Opened(Room.Door0) Room.Door0.BP_OnOpened "
	                     "Partner3.OpenedComplete(Partner3) Room.Door3.Opened(Room.Door3) Room.Door3.BP_OnOpened");
	// The sealed door of a paired doorway asks for the floor's result screen.
	EXPECT_EQ(CountScreens(), 1);

	// A late repeat must not take the count below zero.
	Room->CompleteRoomObjectiveInstance(Targets[2], EObjective::KillAll);
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
}

TEST_F(ProcGenRoomCountingTest, CompletedObjectiveRunsAgainWhenAnInstanceRegistersAnew)
{
	Room->AddRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	Room->CompleteRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	ASSERT_EQ(DoorOf(Room, 0)->DoorState, EProcGenDoorState::Open);

	Room->AddRoomObjectiveInstance(Targets[0], EObjective::KillAll);

	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(DoorOf(Room, 0)->DoorState, EProcGenDoorState::Closed);
	// This door was closed in SetUp and opened only by the completion, so the new registration has
	// to close it as well.
	EXPECT_EQ(DoorOf(Room, 3)->DoorState, EProcGenDoorState::Closed);
}

TEST_F(ProcGenRoomCountingTest, CompletionTextIsDrawnOnlyWhenTheRoomHasTextsForIt)
{
	AFloorTestRoom* Texted = SpawnRoom<AFloorTestRoom>(TEXT("Texted"), {});
	Texted->CurrentObjective = EObjective::KillAll;
	Texted->SetObjectiveTexts(EObjective::KillAll, {TEXT("Kill them all")});
	ProcGenStream().Initialize(7);
	FRandomStream Expected = ProcGenStream();

	Room->AddRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	Room->CompleteRoomObjectiveInstance(Targets[0], EObjective::KillAll);
	Texted->AddRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	Texted->CompleteRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	// Neither completion drew: Room was given no texts, and Texted has one only under KillAll,
	// which is not where completion looks.
	EXPECT_EQ(ProcGenStream().GetCurrentSeed(), Expected.GetCurrentSeed());

	// Texts under None are the ones completion draws from, so the same register and complete steps
	// now cost one number.
	Texted->SetObjectiveTexts(EObjective::None, {TEXT("Done"), TEXT("Clear")});
	Texted->AddRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	Texted->CompleteRoomObjectiveInstance(Targets[1], EObjective::KillAll);
	// Called only to move the copy on by one draw; the fraction itself is not needed.
	Expected.GetFraction();
	EXPECT_EQ(ProcGenStream().GetCurrentSeed(), Expected.GetCurrentSeed());
}
