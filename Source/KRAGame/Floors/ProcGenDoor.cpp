/*
 * Runs one side of a doorway: its state, its sounds and the detection of a player crossing it.
 * State changes enter through SetIsOpen, spread to the paired door and go out as delegates; a
 * visible door waits for content to report the end of its movement, while a hidden one reports
 * completion at once. Both doors pass on when the player enters or leaves their triggers, and
 * DoorwayState follows these events until leaving this door's trigger commits the crossing.
 */
#include "Floors/ProcGenDoor.h"

#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Floors/ProcGenRoom.h"
#include "HAL/PlatformRand.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundBase.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_CLASS(AProcGenDoor, KRAGAME_PACKAGE)
IMPLEMENT_ENUM(EProcGenDoorUseCase, KRAGAME_PACKAGE, TEXT("EnterOrExit"), TEXT("EnterOnly"), TEXT("ExitOnly"))
IMPLEMENT_ENUM(EProcGenDoorState, KRAGAME_PACKAGE, TEXT("Open"), TEXT("Closed"), TEXT("Sealed"))

namespace
{
constexpr int32 DoorStencilValue = 128;
} // namespace

AProcGenDoor::AProcGenDoor()
{
	PrimaryActorTick.bCanEverTick = false;
	USceneComponent* SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
	SetRootComponent(SceneRoot);

	DoorMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("DoorMesh"));
	DoorMesh->SetupAttachment(SceneRoot);
	DoorMesh->SetRelativeScale3D(FVector(0.4f, 1.2f, 2.0f));
	DoorMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	DoorMesh->SetCustomDepthStencilValue(DoorStencilValue);
	DoorMesh->SetCustomDepthStencilWriteMask(ERSM_128);
	DoorMesh->SetRenderCustomDepth(true);

	DoorCollider = CreateDefaultSubobject<UBoxComponent>(TEXT("DoorCollider"));
	DoorCollider->SetupAttachment(SceneRoot);
	DoorCollider->InitBoxExtent(FVector(20.0f, 60.0f, 100.0f));
	DoorCollider->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);

	EntrywayTriggerBox = CreateDefaultSubobject<UBoxComponent>(TEXT("EntrywayTriggerBox"));
	EntrywayTriggerBox->SetupAttachment(SceneRoot);
	EntrywayTriggerBox->InitBoxExtent(FVector(32.0f, 60.0f, 100.0f));
	// With a half extent of 32 the box spans X 0 to 64, on one side of the door plane only. Paired
	// doors face opposite ways, so their boxes meet at the plane and a player walking through
	// overlaps both for a moment, which the crossing check depends on.
	EntrywayTriggerBox->SetRelativeLocation(FVector(32.0f, 0.0f, 0.0f));
	EntrywayTriggerBox->OnComponentBeginOverlap.AddDynamic(
	    this, &AProcGenDoor::HandleEntrywayTriggerBoxComponentBeginOverlap);
	EntrywayTriggerBox->OnComponentEndOverlap.AddDynamic(this,
	                                                     &AProcGenDoor::HandleEntrywayTriggerBoxComponentEndOverlap);

	ForwardArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("ForwardArrow"));
	ForwardArrow->SetupAttachment(SceneRoot);
}

void AProcGenDoor::BeginPlay()
{
	Super::BeginPlay();
}

void AProcGenDoor::SetIsOpen(EProcGenDoorState NewState)
{
	// Equal states end the mirroring between the two doors of a pair.
	if (NewState == DoorState)
	{
		return;
	}
	const EProcGenDoorState OldState = DoorState;
	if (bVisibleDoor && NewState == EProcGenDoorState::Open)
	{
		PlayDoorSound(OpenSound.Get());
	}
	// The collider blocks again as soon as closing starts, not when it ends. Going from Closed to
	// Sealed skips this, as the door was not open.
	if (bVisibleDoor && OldState == EProcGenDoorState::Open)
	{
		PlayDoorSound(CloseSound.Get());
		DoorCollider->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	}
	// Stored before the partner is told, because the partner calls straight back with the same
	// state and only the equality check above stops the recursion. The partner's listeners
	// therefore hear of the change before this door's do.
	DoorState = NewState;
	if (AProcGenDoor* Partner = PairedDoor.Get())
	{
		Partner->SetIsOpen(NewState);
	}
	BroadcastStateChange(OldState);
}

void AProcGenDoor::BroadcastStateChange(EProcGenDoorState OldState)
{
	if (DoorState == EProcGenDoorState::Open)
	{
		if (!bVisibleDoor)
		{
			OnDoorOpenedComplete.Broadcast(this);
			return;
		}
		OnDoorOpened.Broadcast(this);
		BP_OnOpened();
		return;
	}
	// A change between Closed and Sealed moves nothing, so no closing is announced.
	if (OldState != EProcGenDoorState::Open)
	{
		return;
	}
	if (!bVisibleDoor)
	{
		OnDoorClosedComplete.Broadcast(this);
		return;
	}
	OnDoorClosed.Broadcast(this);
	BP_OnClosed();
}

void AProcGenDoor::OnOpenedComplete()
{
	// An opening that finishes after a closing began must not leave the doorway passable.
	if (DoorState == EProcGenDoorState::Open)
	{
		DoorCollider->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	OnDoorOpenedComplete.Broadcast(this);
}

void AProcGenDoor::OnClosedComplete()
{
	OnDoorClosedComplete.Broadcast(this);
}

void AProcGenDoor::PlayDoorSound(USoundBase* Sound) const
{
	const UWorld* World = GetWorld();
	if (!World || !World->GetAudioDevice())
	{
		return;
	}
	// With the default delta of 0.08, a draw of 0 gives pitch 0.92, 0.5 gives 1.0 and 1 gives
	// 1.08.
	const float Draw = static_cast<float>(FPlatformRand::Rand()) / static_cast<float>(FPlatformRand::MaxValue);
	const float LowestPitch = 1.0f - PitchMultiplierDelta;
	const float Pitch = LowestPitch + Draw * ((1.0f + PitchMultiplierDelta) - LowestPitch);
	UGameplayStatics::PlaySoundAtLocation(this, Sound, GetActorLocation(), GetActorRotation(), 1.0f, Pitch, 0.0f,
	                                      AttenuationSettings.Get(), nullptr);
}

void AProcGenDoor::SetPairedDoor(AProcGenDoor* Other)
{
	PairedDoor = Other;
	if (!Other)
	{
		return;
	}
	// Each door listens to the other's trigger; the nested call below makes the same bindings in
	// the opposite direction.
	Other->OnEntrywayEntered.AddUObject(this, &AProcGenDoor::HandlePairedEntrywayEntered);
	Other->OnEntrywayLeft.AddUObject(this, &AProcGenDoor::HandlePairedEntrywayLeft);
	if (Other->PairedDoor == this)
	{
		return;
	}
	// The nested call finds this door already pointing back and returns early, so only the outer
	// call goes on to hide a door.
	Other->SetPairedDoor(this);
	// The door the call was made on, the new room's entrance, is the one of the pair that is seen.
	if (Other->bVisibleDoor)
	{
		Other->Hide();
	}
}

void AProcGenDoor::Hide()
{
	// SetIsOpen turns the collider back on only for a visible door, so later state changes leave a
	// hidden one passable.
	DoorCollider->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetActorHiddenInGame(true);
	bVisibleDoor = false;
}

// The player has stepped back into the partner's trigger, so the crossing drops from 2 to 1 and
// leaving this trigger no longer commits it.
void AProcGenDoor::HandlePairedEntrywayEntered()
{
	if (DoorwayState == 2)
	{
		DoorwayState = 1;
	}
}

void AProcGenDoor::HandlePairedEntrywayLeft()
{
	if (DoorwayState == 1)
	{
		DoorwayState = 2;
	}
}

void AProcGenDoor::HandleEntrywayTriggerBoxComponentBeginOverlap(UPrimitiveComponent*, AActor* OtherActor,
                                                                 UPrimitiveComponent*, int32, bool, const FHitResult&)
{
	if (!Cast<AKRAGCharacterBase>(OtherActor))
	{
		return;
	}
	OnEntrywayEntered.Broadcast();
	// Only a crossing into a room the player is not in yet can count.
	const AProcGenRoom* OwnRoom = Room.Get();
	if (OwnRoom && !OwnRoom->bActive)
	{
		// A full crossing goes 1 on entering here, 2 on leaving the partner's trigger, and commits
		// on leaving this one. A player who turns back leaves this trigger while the state is
		// still 1, and nothing is committed.
		DoorwayState = 1;
	}
}

void AProcGenDoor::HandleEntrywayTriggerBoxComponentEndOverlap(UPrimitiveComponent*, AActor* OtherActor,
                                                               UPrimitiveComponent*, int32)
{
	if (!Cast<AKRAGCharacterBase>(OtherActor))
	{
		return;
	}
	OnEntrywayLeft.Broadcast();
	if (DoorwayState == 2)
	{
		CommitCrossing();
	}
	DoorwayState = 0;
}

void AProcGenDoor::CommitCrossing()
{
	// Sealing first means both doors are already shut for good when the listeners run. A close
	// that completes immediately is thus reported before OnDoorPassed.
	SetIsOpen(EProcGenDoorState::Sealed);
	if (AProcGenDoor* Partner = PairedDoor.Get())
	{
		Partner->OnDoorwayExited.Broadcast(Partner);
	}
	OnDoorPassed.Broadcast(this);
}

// Does nothing by itself: an opening door's collider goes off only when content answers with
// OnOpenedComplete.
void AProcGenDoor::BP_OnOpened() {}

void AProcGenDoor::BP_OnClosed() {}
