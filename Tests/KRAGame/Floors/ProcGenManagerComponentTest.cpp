/*
 * Runs the floor generator in a started engine and follows rooms from request to placement,
 * crossing and unloading. The room tests start a floor, read the requests waiting in
 * PendingRoomLoads, step frames until the rooms stand in LoadedRoomLevels and, where the floor has
 * to move on, cross an entrance. The curve tests instead set the floor number, the completion
 * total and the curve asset directly and read the elevator probability back.
 */
#include "Engine/Level.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/DifficultyManagerComponent.h"
#include "ProcGenManagerTestWorld.h"

namespace
{
TArray<AActor*> ActorsOf(const ULevelStreaming* Streaming)
{
	return Streaming && Streaming->GetLoadedLevel() ? Streaming->GetLoadedLevel()->GetActors() : TArray<AActor*>();
}

// The entrance of a placed room: its door that was paired.
AProcGenDoor* EntranceOf(const AProcGenRoom* Room)
{
	// This takes the first door with a living partner, so it has to be asked before a room's exit
	// is paired as well; after that the first match may be the exit.
	for (const TWeakObjectPtr<AProcGenDoor>& Door : Room->Doors)
	{
		if (Door.IsValid() && Door->PairedDoor.IsValid())
		{
			return Door.Get();
		}
	}
	return nullptr;
}
} // namespace

class ProcGenManagerComponentTest : public FProcGenManagerTestWorld
{
};

TEST_F(ProcGenManagerComponentTest, StarterExitsRequestRoomsAndTheEnterOnlyDoorNone)
{
	StartFloor(TEXT("TwoExitFloor"), {RoomDefinition(TEXT("Hall"))});
	const UProcGenManagerComponent* ProcGen = Manager();
	ASSERT_EQ(ProcGen->PendingRoomLoads.Num(), 2);
	EXPECT_EQ(ProcGen->PendingRoomLoads[0].RequestingDoor.Get(), StarterExit(0));
	EXPECT_EQ(ProcGen->PendingRoomLoads[1].RequestingDoor.Get(), StarterExit(1));
	EXPECT_TRUE(StarterRoom()->bActive);
}

TEST_F(ProcGenManagerComponentTest, TwoLoadsShownInReverseOrderEachJoinTheirOwnDoor)
{
	StartFloor(TEXT("TwoExitFloor"), {RoomDefinition(TEXT("Hall"))});
	GetWorld()->SetStreamingLoadOrderForTesting([](TArray<ULevelStreaming*>& Finishing)
	                                            { std::reverse(Finishing.begin(), Finishing.end()); });
	// A copy, because placing the rooms empties the manager's own list.
	const TArray<FPendingRoomLoad> Requested = Manager()->PendingRoomLoads;
	TArray<AProcGenRoom*> Shown;
	Manager()->OnRoomLevelShown.AddLambda([&Shown](TWeakObjectPtr<AProcGenRoom> Room) { Shown.Add(Room.Get()); });
	RunUntilPlaced();

	ASSERT_EQ(Shown.Num(), 2);
	// The second request finishes first because of the reversed order, so joining rooms to doors
	// by arrival would swap them.
	EXPECT_EQ(Shown[0], RoomOf(Requested[1].LevelStreaming.Get()));
	EXPECT_EQ(Shown[1], RoomOf(Requested[0].LevelStreaming.Get()));
	for (const FPendingRoomLoad& Load : Requested)
	{
		AProcGenDoor* Exit = Load.RequestingDoor.Get();
		const AProcGenDoor* Entrance = EntranceOf(RoomOf(Load.LevelStreaming.Get()));
		ASSERT_TRUE(Entrance);
		EXPECT_EQ(Exit->PairedDoor.Get(), Entrance);
		EXPECT_EQ(Entrance->PairedDoor.Get(), Exit);
		EXPECT_TRUE(Entrance->GetActorLocation().Equals(Exit->GetActorLocation(), 1e-2f));
		// The two forward vectors cancel out when the doors face opposite ways.
		EXPECT_TRUE((Entrance->GetActorForwardVector() + Exit->GetActorForwardVector()).IsNearlyZero(1e-4f));
		// The starter room has no objective, so the new entrance opens at once.
		EXPECT_EQ(Entrance->DoorState, EProcGenDoorState::Open);
	}
	EXPECT_EQ(Manager()->LoadedRoomLevels.Num(), 2);
}

TEST_F(ProcGenManagerComponentTest, TheWholeLevelFollowsItsEntranceAndKeepsItsShape)
{
	StartFloor(TEXT("OneExitFloor"), {RoomDefinition(TEXT("Hall"))});
	const ULevelStreaming* Streaming = Manager()->PendingRoomLoads[0].LevelStreaming.Get();
	RunUntilPlaced();
	const AProcGenRoom* Room = RoomOf(Streaming);
	ASSERT_TRUE(Room);
	// Laid out, the hall's doors stand 600 apart on the room's x axis, 100 up, and its floor block at 300.
	const TArray<AActor*> Actors = ActorsOf(Streaming);
	const FVector DoorA = Room->Doors[0]->GetActorLocation();
	const FVector DoorB = Room->Doors[1]->GetActorLocation();
	EXPECT_NEAR(FVector::Dist(DoorA, DoorB), 600.0f, 1e-2f);
	EXPECT_NEAR(DoorA.Z, 100.0f, 1e-2f);
	EXPECT_NEAR(DoorB.Z, 100.0f, 1e-2f);
	// The floor block was laid out at (300, 0, -10), halfway between doors at x 0 and 600, so the
	// midpoint finds it again after any turn.
	const FVector Middle = (DoorA + DoorB) * 0.5f;
	for (const AActor* Actor : Actors)
	{
		if (!Actor->IsA<AProcGenRoom>() && !Actor->IsA<AProcGenDoor>())
		{
			EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(Middle.X, Middle.Y, -10.0f), 1e-2f));
		}
	}
	// The room turned with its doors: they are still attached and it lies between them.
	EXPECT_EQ(Room->Doors[0]->GetAttachParentActor(), Room);
	// The room was laid out level with the door at x 0. Either door is accepted, so the check does
	// not depend on the order of Doors.
	EXPECT_TRUE(Room->GetActorLocation().Equals(FVector(DoorA.X, DoorA.Y, 0.0f), 1e-2f) ||
	            Room->GetActorLocation().Equals(FVector(DoorB.X, DoorB.Y, 0.0f), 1e-2f));
}

TEST_F(ProcGenManagerComponentTest, ALevelThatCanNeverBePlacedIsUnloaded)
{
	for (const TCHAR* Level : {TEXT("Bare"), TEXT("NoEntrance")})
	{
		SCOPED_TRACE(Level);
		StartFloor(TEXT("OneExitFloor"), {RoomDefinition(Level)});
		const TWeakObjectPtr<ULevelStreamingDynamic> Streaming = Manager()->PendingRoomLoads[0].LevelStreaming;
		// After two frames the level is loaded but not yet rejected, so its actors can still be
		// collected; the third frame drops it.
		RunFrames(2);
		TArray<TWeakObjectPtr<AActor>> Actors;
		for (AActor* Actor : ActorsOf(Streaming.Get()))
		{
			Actors.Add(Actor);
		}
		// Without this an empty list would let the loop below pass with nothing checked.
		EXPECT_FALSE(Actors.IsEmpty());
		RunFrames(1);
		EXPECT_TRUE(Manager()->PendingRoomLoads.IsEmpty());
		EXPECT_TRUE(Manager()->LoadedRoomLevels.IsEmpty());
		EXPECT_FALSE(Streaming.IsValid());
		for (const TWeakObjectPtr<AActor>& Actor : Actors)
		{
			EXPECT_FALSE(Actor.IsValid());
		}
		// Each pass starts an engine of its own. Googletest calls TearDown once more after the
		// body, so it has to bear a second call in a row.
		TearDown();
	}
}

TEST_F(ProcGenManagerComponentTest, ARoomWhoseRequestingDoorIsGoneIsDroppedAndUnloaded)
{
	StartFloor(TEXT("OneExitFloor"), {RoomDefinition(TEXT("Hall"))});
	const TWeakObjectPtr<ULevelStreamingDynamic> Streaming = Manager()->PendingRoomLoads[0].LevelStreaming;
	// The door goes while its load is still pending, so the level arrives with nothing to be
	// joined to.
	StarterExit(0)->Destroy();
	RunFrames(4);
	EXPECT_TRUE(Manager()->PendingRoomLoads.IsEmpty());
	EXPECT_TRUE(Manager()->LoadedRoomLevels.IsEmpty());
	EXPECT_FALSE(Streaming.IsValid());
}

TEST_F(ProcGenManagerComponentTest, AnEmptyRoomsListAfterAPassedRoomGeneratesNothing)
{
	StartFloor(TEXT("OneExitFloor"), {});
	// Crossing into a Hall leaves this name behind; setting it by hand puts the generator in that
	// state without a crossing.
	Manager()->PreviousRoomName = TEXT("/Game/Tests/Floors/Hall");
	Manager()->GenerateRoom(StarterExit(0), false);
	EXPECT_TRUE(Manager()->PendingRoomLoads.IsEmpty());
}

TEST_F(ProcGenManagerComponentTest, CloseCompleteUnloadsTheSiblingsAndKeepsTheEnteredRoom)
{
	StartFloor(TEXT("TwoExitFloor"), {RoomDefinition(TEXT("Hall"), 2.5f)});
	const TWeakObjectPtr<ULevelStreamingDynamic> Entered = Manager()->PendingRoomLoads[0].LevelStreaming;
	const TWeakObjectPtr<ULevelStreamingDynamic> Sibling = Manager()->PendingRoomLoads[1].LevelStreaming;
	RunUntilPlaced();
	AProcGenRoom* Room = RoomOf(Entered.Get());
	AProcGenDoor* Entrance = EntranceOf(Room);
	ASSERT_TRUE(Entrance);
	RunFrames(30);

	Cross(Entrance);
	EXPECT_EQ(Manager()->PreviousRoomName, TEXT("/Game/Tests/Floors/Hall"));
	EXPECT_TRUE(Sibling.IsValid());
	// The hall's door takes a quarter of a second to close.
	RunFrames(20);

	EXPECT_FALSE(Sibling.IsValid());
	ASSERT_TRUE(Entered.IsValid());
	EXPECT_EQ(Entered->GetCurrentState(), ULevelStreaming::ECurrentState::LoadedVisible);
	EXPECT_EQ(Manager()->LoadedRoomLevels[0], Entered);
	// Only the entered room's value counts; adding the sibling's as well would give 5.
	EXPECT_FLOAT_EQ(Manager()->FloorCompletionTotal, 2.5f);
	EXPECT_TRUE(Manager()->PassedDoors.IsEmpty());
	// The next room is asked for behind the hall's other door, not behind the sealed entrance.
	RunUntilPlaced();
	ASSERT_EQ(Manager()->LoadedRoomLevels.Num(), 2);
	const AProcGenDoor* Exit = Room->Doors[0].Get() == Entrance ? Room->Doors[1].Get() : Room->Doors[0].Get();
	EXPECT_TRUE(Exit->PairedDoor.IsValid());
}

TEST_F(ProcGenManagerComponentTest, ACloseCompletedInsideTheSealingStillMovesTheFloorOn)
{
	StartFloor(TEXT("OneExitFloor"), {RoomDefinition(TEXT("InstantHall"), 1.5f)});
	RunUntilPlaced();
	AProcGenDoor* Entrance = EntranceOf(RoomOf(Manager()->LoadedRoomLevels[0].Get()));
	ASSERT_TRUE(Entrance);
	ASSERT_EQ(Entrance->DoorState, EProcGenDoorState::Open);

	// The instant door finishes closing inside SetIsOpen, before Cross broadcasts OnDoorPassed, so
	// the end of the closing comes ahead of the passing, the reverse of the timed hall.
	Cross(Entrance);

	EXPECT_TRUE(Manager()->PassedDoors.IsEmpty());
	EXPECT_FLOAT_EQ(Manager()->FloorCompletionTotal, 1.5f);
	EXPECT_EQ(Manager()->PendingRoomLoads.Num(), 1);
}

namespace
{
// Curve r reads back its input plus 1000 r, so a result tells which curve was read and at what input.
UProcGenElevatorCurvesDataAsset* MakeTaggedCurves(int32 Count)
{
	UProcGenElevatorCurvesDataAsset* Asset = NewObject<UProcGenElevatorCurvesDataAsset>();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FProcGenElevatorCurveDataDefinition Definition;
		// Two keys make a straight line from -100 to 100, so curve 2 read at 2.5 gives 2002.5.
		// Inputs must stay within that span for the reading to hold.
		Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(-100.0f, -100.0f + 1000.0f * Index);
		Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(100.0f, 100.0f + 1000.0f * Index);
		Asset->ElevatorCurves.Add(Definition);
	}
	return Asset;
}

struct FElevatorCurveCase
{
	const char* Name;
	int32 NumCurves;
	int32 Floor;
	float Stretch;
	float Total;
	float Expected;
};

// Both compressing rows reach a divisor of root 2: one wrap at stretch 1 and two wraps at stretch
// 0.5 each give 1 + 1 = 2.
const float Root2 = FMath::Sqrt(2.0f);
// The floor picks the curve by its remainder and the wraps by its quotient: floor 7 with 3 curves
// is curve 1 after 2 wraps. With s = 1 + wraps * stretch, the expected input is total / sqrt(s) -
// sqrt(s) + 1, which is the plain total at s = 1. For floor 7 that is 2.8284 - 1.4142 + 1 =
// 2.4142, so the row expects 1002.4142.
const FElevatorCurveCase ElevatorCurveCases[] = {
    {"first floor reads the total", 3, 0, 1.0f, 2.5f, 2.5f},
    {"third floor reads the third curve", 3, 2, 1.0f, 2.5f, 2002.5f},
    {"wrapping round compresses the input", 3, 3, 1.0f, 2.5f, 2.5f / Root2 - Root2 + 1.0f},
    {"the stretch scales the compression", 3, 7, 0.5f, 4.0f, 1000.0f + 4.0f / Root2 - Root2 + 1.0f},
    {"no stretch never compresses", 2, 5, 0.0f, 3.0f, 1003.0f},
    {"before the first floor no elevator", 3, -1, 1.0f, 2.5f, 0.0f},
    {"no curves no elevator", 0, 0, 1.0f, 2.5f, 0.0f},
};
} // namespace

TEST_F(ProcGenManagerComponentTest, ElevatorCurveInputFollowsTheFloorAndTheTotal)
{
	StartFloor(TEXT("OneExitFloor"), {});
	UProcGenManagerComponent* ProcGen = Manager();
	UDifficultyManagerComponent* Difficulty =
	    GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetDifficultyManager();
	for (const FElevatorCurveCase& Case : ElevatorCurveCases)
	{
		SCOPED_TRACE(Case.Name);
		ProcGen->SetElevatorCurvesDataAsset(MakeTaggedCurves(Case.NumCurves));
		ProcGen->SetCurveInputStretchPerModulo(Case.Stretch);
		Difficulty->CurrentFloor = Case.Floor;
		ProcGen->FloorCompletionTotal = Case.Total;
		EXPECT_NEAR(ProcGen->GetElevatorProbability(), Case.Expected, 1e-3f);
	}
	ProcGen->SetElevatorCurvesDataAsset(nullptr);
	Difficulty->CurrentFloor = 0;
	EXPECT_EQ(ProcGen->GetElevatorProbability(), 0.0f);
}

TEST_F(ProcGenManagerComponentTest, AnExternalCurveAssetIsReadInsteadOfTheCurveInPlace)
{
	StartFloor(TEXT("OneExitFloor"), {});
	UProcGenElevatorCurvesDataAsset* Curves = MakeTaggedCurves(1);
	UCurveFloat* External = NewObject<UCurveFloat>();
	// A single key makes the curve 0.75 at every input, whereas the curve in place would read back
	// its input.
	External->FloatCurve.AddKey(0.0f, 0.75f);
	Curves->ElevatorCurves[0].ElevatorProbabilityCurve.ExternalCurve = External;
	Manager()->SetElevatorCurvesDataAsset(Curves);
	GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetDifficultyManager()->CurrentFloor = 0;
	EXPECT_FLOAT_EQ(Manager()->GetElevatorProbability(), 0.75f);
}

TEST_F(ProcGenManagerComponentTest, ASureElevatorRollBringsTheElevatorRoom)
{
	StartFloor(TEXT("OneExitFloor"), {RoomDefinition(TEXT("Hall"))}, 7, {RoomDefinition(TEXT("InstantHall"))});
	UProcGenElevatorCurvesDataAsset* Curves = MakeTaggedCurves(0);
	FProcGenElevatorCurveDataDefinition Certain;
	Certain.ElevatorProbabilityCurve.EditorCurveData.AddKey(0.0f, 1.0f);
	Curves->ElevatorCurves.Add(Certain);
	// The first room was already requested inside StartFloor, so the sure roll shows only in the
	// second room, after the crossing.
	Manager()->SetElevatorCurvesDataAsset(Curves);
	GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetDifficultyManager()->CurrentFloor = 0;
	RunUntilPlaced();
	AProcGenDoor* Entrance = EntranceOf(RoomOf(Manager()->LoadedRoomLevels[0].Get()));
	RunFrames(30);
	Cross(Entrance);
	RunFrames(20);
	RunUntilPlaced();
	ASSERT_EQ(Manager()->LoadedRoomLevels.Num(), 2);
	EXPECT_EQ(Manager()->LoadedRoomLevels[1]->GetPackageNameToLoad(), TEXT("/Game/Tests/Floors/InstantHall"));
}
