/*
 * Ties a trigger box to the objectives of the room it is attached to. BeginPlay registers the box
 * as an open objective, a player stepping in completes it, and stepping out can register it again.
 * Without a parent room nothing is registered or bound.
 */
#include "Floors/ProcGenDoorOpener.h"

#include "Components/ShapeComponent.h"
#include "Floors/ProcGenRoom.h"
#include "KRAGame.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_CLASS(AProcGenDoorOpener, KRAGAME_PACKAGE)

void AProcGenDoorOpener::BeginPlay()
{
	Super::BeginPlay();
	AProcGenRoom* ParentRoom = Cast<AProcGenRoom>(GetAttachParentActor());
	if (!ParentRoom)
	{
		return;
	}
	Room = ParentRoom;
	ParentRoom->AddRoomObjectiveInstance(this, EProcGenRoomObjective::DoorOpenerEntered);
	UShapeComponent* Shape = GetCollisionComponent();
	// Unique binding keeps a repeated BeginPlay from making one step count twice.
	Shape->OnComponentBeginOverlap.AddUniqueDynamic(this, &AProcGenDoorOpener::HandleBeginOverlap);
	Shape->OnComponentEndOverlap.AddUniqueDynamic(this, &AProcGenDoorOpener::HandleEndOverlap);
}

void AProcGenDoorOpener::HandleBeginOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
                                            const FHitResult&)
{
	// The room is held weakly, so it is looked up at each overlap and may be gone.
	AProcGenRoom* OwnRoom = Room.Get();
	if (Cast<AKRAGCharacterBase>(OtherActor) && OwnRoom)
	{
		OwnRoom->CompleteRoomObjectiveInstance(this, EProcGenRoomObjective::DoorOpenerEntered);
	}
}

void AProcGenDoorOpener::HandleEndOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32)
{
	AProcGenRoom* OwnRoom = Room.Get();
	if (bCloseWhenExited && Cast<AKRAGCharacterBase>(OtherActor) && OwnRoom)
	{
		OwnRoom->AddRoomObjectiveInstance(this, EProcGenRoomObjective::DoorOpenerEntered);
	}
}
