#include "FloorTestWorld.h"

#include "Components/BoxComponent.h"
#include "Floors/BP_ProcGenDoor.h"
#include "Player/KRAGCharacterBase.h"

namespace
{
// Frames of the fixed step within which the door's movement has not finished, and after which it has.
constexpr int32 FramesBeforeTheEnd = 14;
constexpr int32 FramesPastTheEnd = 2;
} // namespace

// The content door at the origin, facing +X, joined to a hidden partner; the player stands well back at -200.
class ContentDoorTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		Door = SpawnContentDoor(TEXT("Door"), 0.0f);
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

	TestWorld.StepFrames(FramesBeforeTheEnd / 2 + FramesPastTheEnd);

	EXPECT_EQ(Door->DoorState, EProcGenDoorState::Closed);
	EXPECT_TRUE(IsColliderOn());
	EXPECT_LT(WalkAcross(), -20.0f);
	EXPECT_TRUE(Log.Contains(TEXT("Door.OpenedComplete(Door)")));
}
