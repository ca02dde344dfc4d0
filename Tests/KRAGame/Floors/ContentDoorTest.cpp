/*
 * Tests the content door in motion, first by itself and then between two rooms. The first fixture
 * steps a fixed number of frames and compares the event log, the collider and how far a swept walk
 * gets, to show that the doorway opens at the end of the movement and shuts at its start. The
 * second drives a possessed player through by movement input and checks that the crossing is
 * counted once and the door behind holds. Both clear the log after setup, so expected texts begin
 * with the test's own actions.
 */
#include "FloorTestWorld.h"

#include "Components/BoxComponent.h"
#include "Floors/BP_ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/KRAGPlayerController.h"
#include "Player/KRAGCharacterBase.h"
#include "Props/BP_Wall.h"

namespace
{
// Frames of the fixed step within which the door's movement has not finished, and after which it has.
constexpr int32 FramesBeforeTheEnd = 14;
// Added to the 14 above, this makes 16 frames for a full movement, whose end falls in the last
// two.
constexpr int32 FramesPastTheEnd = 2;
} // namespace

// The content door at the origin, facing +X, joined to a hidden partner; the player stands well back at -200.
class ContentDoorTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		Door = SpawnContentDoor(TEXT("Door"), 0.0f);
		// The partner turns the other way and is the hidden one of the pair, which is why its
		// completion events appear at once in the logs below.
		Door->SetPairedDoor(SpawnContentDoor(TEXT("Partner"), 180.0f));
		SpawnPlayer(FVector(-200, 0, 0));
		Log.Reset();
	}

	ABP_ProcGenDoor* SpawnContentDoor(const TCHAR* Name, float Yaw)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		ABP_ProcGenDoor* Spawned = World->SpawnActor<ABP_ProcGenDoor>(
		    ABP_ProcGenDoor::StaticClass(), FVector::ZeroVector, FRotator(0, Yaw, 0), Parameters);
		LogDoorEvents(Spawned);
		return Spawned;
	}

	bool IsColliderOn() const { return Door->GetDoorCollider()->IsCollisionEnabled(); }

	// How far the player gets on a swept walk to X = 200.
	float WalkAcross() const
	{
		// The first move teleports back to the start, so earlier walks do not matter; the second
		// sweeps and stops at whatever blocks. A result of 200 means nothing was in the way.
		Player->SetActorLocation(FVector(-200, 0, 0));
		Player->SetActorLocation(FVector(200, 0, 0), true);
		return Player->GetActorLocation().X;
	}

	ABP_ProcGenDoor* Door = nullptr;
};

TEST_F(ContentDoorTest, ClosedDoorBlocksThePlayerUntilItsOpeningHasFinished)
{
	EXPECT_LT(WalkAcross(), -20.0f);

	Door->SetIsOpen(EProcGenDoorState::Open);
	TestWorld.StepFrames(FramesBeforeTheEnd);
	EXPECT_TRUE(IsColliderOn());
	EXPECT_LT(WalkAcross(), -20.0f);
	// The partner is already done, while Door has reported just the start of its opening.
	EXPECT_EQ(LogText(), "Partner.OpenedComplete(Partner) Door.Opened(Door)");

	TestWorld.StepFrames(FramesPastTheEnd);
	EXPECT_FALSE(IsColliderOn());
	EXPECT_EQ(LogText(), "Partner.OpenedComplete(Partner) Door.Opened(Door) Door.OpenedComplete(Door)");
	EXPECT_FLOAT_EQ(WalkAcross(), 200.0f);
}

TEST_F(ContentDoorTest, ClosingReportsItsEndOnALaterFrame)
{
	Door->SetIsOpen(EProcGenDoorState::Open);
	TestWorld.StepFrames(FramesBeforeTheEnd + FramesPastTheEnd);
	Log.Reset();

	Door->SetIsOpen(EProcGenDoorState::Closed);
	// The collider returns as soon as closing starts, before any frame is stepped.
	EXPECT_TRUE(IsColliderOn());
	TestWorld.StepFrames(FramesBeforeTheEnd);
	EXPECT_EQ(LogText(), "Partner.ClosedComplete(Partner) Door.Closed(Door)");

	TestWorld.StepFrames(FramesPastTheEnd);
	EXPECT_EQ(LogText(), "Partner.ClosedComplete(Partner) Door.Closed(Door) Door.ClosedComplete(Door)");
}

TEST_F(ContentDoorTest, OpeningThatEndsAfterTheDoorBeganClosingKeepsTheDoorwayShut)
{
	Door->SetIsOpen(EProcGenDoorState::Open);
	TestWorld.StepFrames(FramesBeforeTheEnd / 2);
	Door->SetIsOpen(EProcGenDoorState::Closed);

	// 7 + 2 = 9 more frames after the first 7 make 16 since the opening began, enough for its end
	// to arrive while the door is already closed.
	TestWorld.StepFrames(FramesBeforeTheEnd / 2 + FramesPastTheEnd);

	EXPECT_EQ(Door->DoorState, EProcGenDoorState::Closed);
	EXPECT_TRUE(IsColliderOn());
	EXPECT_LT(WalkAcross(), -20.0f);
	// Proves that the late end of the opening did arrive, so the collider checks above really put
	// it to the test.
	EXPECT_TRUE(Log.Contains(TEXT("Door.OpenedComplete(Door)")));
}

// Two rooms joined by content doors at the origin on a floor; the player walks from the old room (-X) into the
// new one by movement input, as at the keyboard.
class ContentDoorWalkTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		// Centred at -50 with a half height of 50, the box has its top at Z = 0 and serves as the
		// floor.
		World->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(), FVector(0, 0, -50))
		    ->GetWall()
		    ->SetBoxExtent(FVector(3000, 3000, 50));
		Old = SpawnRoomWithContentDoor(TEXT("Old"), 180.0f);
		New = SpawnRoomWithContentDoor(TEXT("New"), 0.0f);
		// The Doors arrays can be read here because both rooms have finished spawning with their
		// doors attached.
		New->Doors[0]->SetPairedDoor(Old->Doors[0].Get());
		Old->bActive = true;
		New->OpenDoors();
		SpawnController()->Possess(SpawnPlayer(FVector(-300, 0, 90)));
		// Lets the player settle on the floor and the doors finish opening, which takes at most 16
		// frames.
		TestWorld.StepFrames(30);
		Log.Reset();
	}

	AProcGenRoom* SpawnRoomWithContentDoor(const TCHAR* Name, float Yaw)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		// Construction is deferred so that the door can be attached before the room begins play
		// and collects its doors.
		Parameters.bDeferConstruction = true;
		AProcGenRoom* Room = World->SpawnActor<AProcGenRoom>(AProcGenRoom::StaticClass(), FVector::ZeroVector,
		                                                     FRotator::ZeroRotator, Parameters);
		Parameters.Name = FName(FString(Name) + TEXT(".Door"));
		// The parameters are reused, and the door, unlike the room, is to be spawned in full right
		// away.
		Parameters.bDeferConstruction = false;
		ABP_ProcGenDoor* Door = World->SpawnActor<ABP_ProcGenDoor>(ABP_ProcGenDoor::StaticClass(), FVector(0, 0, 100),
		                                                           FRotator(0, Yaw, 0), Parameters);
		Door->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
		Room->FinishSpawning(FTransform::Identity);
		LogDoorEvents(Door);
		LogRoomEvents(Room);
		return Room;
	}

	void Walk(const FVector& Direction, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			// Input is used up by each movement update, so it has to be given again for every
			// frame.
			Player->AddMovementInput(Direction);
			TestWorld.StepFrames(1);
		}
	}

	AProcGenRoom* Old = nullptr;
	AProcGenRoom* New = nullptr;
};

TEST_F(ContentDoorWalkTest, WalkingThroughTheOpenDoorwayCountsOnceAndTheSealedDoorKeepsThePlayerIn)
{
	Walk(FVector(1, 0, 0), 90);

	EXPECT_GT(Player->GetActorLocation().X, 150.0f);
	// Old.Door completes its closing at once, being hidden, while New.Door still has to move and
	// so reports ClosedComplete last.
	EXPECT_EQ(LogText(), "Old.Door.ClosedComplete(Old.Door) New.Door.Closed(New.Door) Old.Door.DoorwayExited(Old.Door) "
	                     "Old.Deactivated(Old.Door) New.Door.Passed(New.Door) New.Activated(New.Door) "
	                     "New.Door.ClosedComplete(New.Door)");
	EXPECT_TRUE(New->bActive);
	EXPECT_FALSE(Old->bActive);

	// As many frames as the walk in, enough to get back into the old room if the sealed door let
	// the player pass.
	Walk(FVector(-1, 0, 0), 90);

	EXPECT_GT(Player->GetActorLocation().X, 40.0f);
	EXPECT_TRUE(New->bActive);
	EXPECT_FALSE(Old->bActive);
}
