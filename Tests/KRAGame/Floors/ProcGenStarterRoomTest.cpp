#include "FloorTestWorld.h"

#include "Floors/ProcGenStarterRoom.h"
#include "GameFramework/PlayerStart.h"

// The starter room lies towards -X with two exits, each joined to the entrance of a first room, an enter-only door
// and a fixture attached to it.
class ProcGenStarterRoomTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		Starter = SpawnRoom<AProcGenStarterRoom>(TEXT("Starter"),
		                                         {{FVector(0, 0, 0), 180.0f},
		                                          {FVector(0, 1000, 0), 180.0f},
		                                          {FVector(0, 2000, 0), 180.0f, EProcGenDoorUseCase::EnterOnly}});
		Fixture = World->SpawnActor<APlayerStart>(APlayerStart::StaticClass(), FVector(-300, 0, 0));
		Fixture->AttachToActor(Starter, FAttachmentTransformRules::KeepWorldTransform);
		First = SpawnRoom(TEXT("First"), {{FVector(0, 0, 0), 0.0f}});
		Second = SpawnRoom(TEXT("Second"), {{FVector(0, 1000, 0), 0.0f}});
		DoorOf(First, 0)->SetPairedDoor(DoorOf(Starter, 0));
		DoorOf(Second, 0)->SetPairedDoor(DoorOf(Starter, 1));
		Starter->bActive = true;
		Starter->OpenDoors();
		SpawnPlayer(FVector(-200, 0, 0));
		for (int32 Index = 0; Index < 3; ++Index)
		{
			StarterDoors.Add(DoorOf(Starter, Index));
		}
		Log.Reset();
	}

	AProcGenStarterRoom* Starter = nullptr;
	APlayerStart* Fixture = nullptr;
	AProcGenRoom* First = nullptr;
	AProcGenRoom* Second = nullptr;
	TArray<TWeakObjectPtr<AProcGenDoor>> StarterDoors;
};

TEST_F(ProcGenStarterRoomTest, LeavingDestroysTheRoomWithItsDoorsAndFixtures)
{
	WalkPlayer({-50, 0, 50, 200});

	// The room destroys the door it was left through while the door's event is still going out.
	EXPECT_EQ(LogText(), "Starter.Door0.ClosedComplete(Starter.Door0) First.Door0.Closed(First.Door0) "
	                     "First.Door0.BP_OnClosed Starter.Deactivated(Starter.Door0) "
	                     "Starter.Door0.DoorwayExited(none) First.Activated(First.Door0) "
	                     "First.Door0.Passed(First.Door0)");
	EXPECT_TRUE(Starter->IsActorBeingDestroyed());
	EXPECT_TRUE(Fixture->IsActorBeingDestroyed());
	for (const TWeakObjectPtr<AProcGenDoor>& Door : StarterDoors)
	{
		EXPECT_FALSE(Door.IsValid());
	}
	EXPECT_FALSE(DoorOf(First, 0)->PairedDoor.IsValid());
	EXPECT_FALSE(DoorOf(Second, 0)->PairedDoor.IsValid());
	EXPECT_TRUE(First->bActive);
	EXPECT_FALSE(First->IsActorBeingDestroyed());
	EXPECT_FALSE(Second->IsActorBeingDestroyed());
}
