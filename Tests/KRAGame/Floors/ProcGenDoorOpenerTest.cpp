/*
 * Tests openers that hold a room's doors shut until the player stands on them. Setup makes a room
 * with an open door and no objectives left; spawning an opener attached to that room then adds an
 * objective and closes the door. Moving the player on and off the opener changes the remaining
 * count, and the door follows it: open at zero, closed above. Openers without a room must leave
 * all of this untouched.
 */
#include "FloorTestWorld.h"

#include "Components/ShapeComponent.h"
#include "Floors/ProcGenDoorOpener.h"
#include "GameFramework/Character.h"
#include "Player/KRAGCharacterBase.h"

namespace
{
const FVector OpenerLocation(500, 0, 0);
const FVector OnTheOpener(500, 0, 0);
// Far enough to the side to end the overlap with the opener.
const FVector BesideTheOpener(500, 400, 0);
} // namespace

// A door-opener room whose one door leads on through an open doorway, its opener placed at 500 on the X axis.
class ProcGenDoorOpenerTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		// Comes before the room, so the difficulty data exists when the room begins play. A limit
		// of 0 still admits the first entry of the objective list, the only one given.
		SpawnGameMode(0);
		Room = SpawnRoom(TEXT("Room"), {{FVector::ZeroVector, 180.0f}}, {EProcGenRoomObjective::DoorOpenerEntered});
		DoorOf(Room, 0)->SetPairedDoor(SpawnDoor(TEXT("Partner"), {FVector::ZeroVector}));
		// Opened by hand, so that the Closed state seen after spawning an opener must come from
		// the opener.
		DoorOf(Room, 0)->SetIsOpen(EProcGenDoorState::Open);
		SpawnPlayer(BesideTheOpener);
	}

	AProcGenDoorOpener* SpawnOpener(AActor* Parent, bool bCloseWhenExited = true)
	{
		AProcGenDoorOpener* Opener = World->SpawnActorDeferred<AProcGenDoorOpener>(AProcGenDoorOpener::StaticClass(),
		                                                                           FTransform(OpenerLocation));
		// The flag and the attachment are both set before FinishSpawning, because the opener looks
		// for its room through its parent when it begins play.
		Opener->bCloseWhenExited = bCloseWhenExited;
		if (Parent)
		{
			Opener->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);
		}
		Opener->FinishSpawning(FTransform(OpenerLocation));
		return Opener;
	}

	EProcGenDoorState DoorState() const { return DoorOf(Room, 0)->DoorState; }

	AProcGenRoom* Room = nullptr;
};

TEST_F(ProcGenDoorOpenerTest, PressurePlateOpensWhileThePlayerStandsOnIt)
{
	const AProcGenDoorOpener* Opener = SpawnOpener(Room);
	EXPECT_EQ(Opener->Room.Get(), Room);
	// Up from 0: the opener has registered itself as an objective with the room.
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(DoorState(), EProcGenDoorState::Closed);

	Player->SetActorLocation(OnTheOpener);
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
	EXPECT_EQ(DoorState(), EProcGenDoorState::Open);

	Player->SetActorLocation(BesideTheOpener);
	// Stepping off takes the objective back, which closes the door again; the next step on shows
	// that this can be repeated.
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_EQ(DoorState(), EProcGenDoorState::Closed);

	Player->SetActorLocation(OnTheOpener);
	EXPECT_EQ(DoorState(), EProcGenDoorState::Open);
}

TEST_F(ProcGenDoorOpenerTest, OpenerThatStaysDoneKeepsTheDoorsOpenWhenLeft)
{
	SpawnOpener(Room, false);

	Player->SetActorLocation(OnTheOpener);
	Player->SetActorLocation(BesideTheOpener);

	// With bCloseWhenExited off, the objective stays done after the player leaves.
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
	EXPECT_EQ(DoorState(), EProcGenDoorState::Open);
}

TEST_F(ProcGenDoorOpenerTest, OnlyThePlayerCountsAndEveryOpenerMustBeStoodOn)
{
	SpawnOpener(Room);
	AProcGenDoorOpener* Far = World->SpawnActorDeferred<AProcGenDoorOpener>(AProcGenDoorOpener::StaticClass(),
	                                                                        FTransform(FVector(500, 2000, 0)));
	Far->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
	Far->FinishSpawning(FTransform(FVector(500, 2000, 0)));
	// Starts 200 beyond the player, clear of both openers.
	ACharacter* Walker = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), BesideTheOpener + FVector(0, 200, 0));

	Walker->SetActorLocation(OnTheOpener);
	// Both openers still count, although a character is standing on one of them.
	EXPECT_EQ(Room->RemainingObjectiveCount, 2);

	Player->SetActorLocation(OnTheOpener);
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	// One opener of two is not enough; the door waits for the count to reach zero.
	EXPECT_EQ(DoorState(), EProcGenDoorState::Closed);
}

TEST_F(ProcGenDoorOpenerTest, OpenerWithoutARoomDoesNothing)
{
	AActor* NotARoom = SpawnDoor(TEXT("NotARoom"), {FVector(0, 3000, 0)});
	// Covers no parent at all and a parent that is not a room. The cast gives both list entries
	// the type AActor*, which the braced list needs to deduce its element type.
	for (AActor* Parent : {static_cast<AActor*>(nullptr), NotARoom})
	{
		const AProcGenDoorOpener* Opener = SpawnOpener(Parent);

		Player->SetActorLocation(OnTheOpener);
		Player->SetActorLocation(BesideTheOpener);

		EXPECT_EQ(Opener->Room.Get(), nullptr);
		// Without a room the opener does not even listen for overlaps, so stepping on it cannot
		// reach any room.
		EXPECT_FALSE(Opener->GetCollisionComponent()->OnComponentBeginOverlap.IsBound());
		// Still as setup left it: nothing was registered and the door was not closed.
		EXPECT_EQ(Room->RemainingObjectiveCount, 0);
		EXPECT_EQ(DoorState(), EProcGenDoorState::Open);
	}
}
