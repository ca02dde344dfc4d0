/*
 * Runs one room from its objective draw to its completion. BeginPlay picks the objective and binds
 * the attached doors, whose events then switch the room active or inactive and are passed on to
 * the room's listeners. Objective actors go into ObjectiveInstances, and RemainingObjectiveCount
 * moves in step with that list: rising from 0 to 1 closes the doors, falling back to 0 opens them
 * and clears bContinuous on the level's spawners. Completion arrives by a direct call or through
 * the actor's destruction, and both take the same path.
 */
#include "Floors/ProcGenRoom.h"

#include "Blueprint/UserWidget.h"
#include "Enemies/ActorSpawner.h"
#include "Floors/ProcGenDoor.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGPlayerController.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(AProcGenRoom, KRAGAME_PACKAGE)

namespace
{
const FName ProcGenStreamName(TEXT("ProcGen"));
} // namespace

AProcGenRoom::AProcGenRoom()
{
	PrimaryActorTick.bCanEverTick = false;
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot")));
}

void AProcGenRoom::BeginPlay()
{
	Super::BeginPlay();
	// Drawn before the doors are bound, so a door event handled by this room finds the objective
	// already chosen.
	DrawObjective();
	CollectDoors();
}

void AProcGenRoom::DrawObjective()
{
	CurrentObjective = EProcGenRoomObjective::None;
	if (PossibleObjectives.IsEmpty())
	{
		return;
	}
	const AKRAGameGameModeBase* GameMode = Cast<AKRAGameGameModeBase>(UGameplayStatics::GetGameMode(this));
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* DifficultyData = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	if (!DifficultyData)
	{
		return;
	}
	// The difficulty curve decides how far down the list the draw may reach on this floor.
	const int32 Allowed =
	    DifficultyData->RoomObjectiveAllowedIndices.Resolve(Difficulty->GetCurrentFloor(), true, NAME_None);
	// Last reachable index. With five objectives and Allowed 2 it is 2; with Allowed 9 it is 4. A
	// negative Allowed makes the count below zero or less, which skips the draw and keeps index 0.
	const int32 Highest = FMath::Min(PossibleObjectives.Num() - 1, Allowed);
	int32 Index = 0;
	if (Highest + 1 > 0)
	{
		// The fraction stays below 1, so the truncated product cannot pass Highest: 0.5 with
		// Highest 2 gives 1.5, hence index 1.
		const float Fraction = URandomUtils::GetNamedStream(ProcGenStreamName).GetFraction();
		Index = FMath::TruncToInt(Fraction * static_cast<float>(Highest + 1));
	}
	CurrentObjective = PossibleObjectives[Index];
}

void AProcGenRoom::CollectDoors()
{
	Doors.Reset();
	TArray<AActor*> Attached;
	GetAttachedActors(Attached);
	for (AActor* Actor : Attached)
	{
		AProcGenDoor* Door = Cast<AProcGenDoor>(Actor);
		if (!Door)
		{
			continue;
		}
		Doors.Add(Door);
		Door->Room = this;
		// These bindings are not unique, so a second run would make the room handle each door
		// event twice.
		Door->OnDoorPassed.AddUObject(this, &AProcGenRoom::HandleDoorwayEntered);
		Door->OnDoorwayExited.AddUObject(this, &AProcGenRoom::HandleDoorwayExited);
	}
}

void AProcGenRoom::HandleDoorwayEntered(TWeakObjectPtr<AProcGenDoor> Door)
{
	// Set before the broadcast so that listeners already see the room as active.
	bActive = true;
	SpawnObjectiveTextSweep(CurrentObjective);
	OnRoomActivated.Broadcast(this, Door);
}

void AProcGenRoom::HandleDoorwayExited(TWeakObjectPtr<AProcGenDoor> Door)
{
	bActive = false;
	OnRoomDeactivated.Broadcast(this, Door);
}

void AProcGenRoom::AddRoomObjectiveInstance(AActor* Actor, EProcGenRoomObjective Type)
{
	// A repeated actor is refused because it would raise the count twice but could lower it only
	// once, leaving the doors shut.
	if (!Actor || Type != CurrentObjective || ObjectiveInstances.Contains(Actor))
	{
		return;
	}
	ObjectiveInstances.Add(Actor);
	Actor->OnDestroyed.AddUniqueDynamic(this, &AProcGenRoom::HandleObjectiveActorDestroyed);
	++RemainingObjectiveCount;
	if (RemainingObjectiveCount == 1)
	{
		CloseDoors();
	}
}

void AProcGenRoom::CompleteRoomObjectiveInstance(AActor* Actor, EProcGenRoomObjective Type)
{
	if (!Actor || Type != CurrentObjective || RemainingObjectiveCount == 0)
	{
		return;
	}
	const int32 Index = ObjectiveInstances.Find(Actor);
	if (Index == INDEX_NONE)
	{
		return;
	}
	ObjectiveInstances.RemoveAtSwap(Index);
	// An instance that completes before it is destroyed (an enemy dies, then goes) counts once.
	Actor->OnDestroyed.RemoveAll(this);
	--RemainingObjectiveCount;
	if (RemainingObjectiveCount == 0)
	{
		CompleteObjective();
	}
}

void AProcGenRoom::HandleObjectiveActorDestroyed(AActor* DestroyedActor)
{
	// Passing the room's own objective satisfies the type check, so being destroyed counts as
	// completing; an actor no longer in the list is ignored.
	CompleteRoomObjectiveInstance(DestroyedActor, CurrentObjective);
}

void AProcGenRoom::CompleteObjective()
{
	OpenDoors();
	for (AActor* Spawner : UKRAGMiscBPFuncs::GetActorsOfLevel(GetLevel(), AActorSpawner::StaticClass()))
	{
		static_cast<AActorSpawner*>(Spawner)->bContinuous = false;
	}
	if (bSpawnObjectiveCompleteTextSweep)
	{
		SpawnObjectiveTextSweep(EProcGenRoomObjective::None);
	}
}

void AProcGenRoom::OpenDoors()
{
	for (const TWeakObjectPtr<AProcGenDoor>& Weak : Doors)
	{
		AProcGenDoor* Door = Weak.Get();
		// An unpaired door leads nowhere yet and stays as it is.
		if (!Door || !Door->PairedDoor.IsValid())
		{
			continue;
		}
		if (Door->DoorState != EProcGenDoorState::Sealed)
		{
			Door->SetIsOpen(EProcGenDoorState::Open);
			continue;
		}
		SpawnFloorResultScreen();
	}
}

void AProcGenRoom::CloseDoors()
{
	for (const TWeakObjectPtr<AProcGenDoor>& Weak : Doors)
	{
		AProcGenDoor* Door = Weak.Get();
		// Only open doors change, so a sealed door keeps the state that OpenDoors tests for.
		if (Door && Door->DoorState == EProcGenDoorState::Open)
		{
			Door->SetIsOpen(EProcGenDoorState::Closed);
		}
	}
}

void AProcGenRoom::SpawnFloorResultScreen()
{
	AKRAGPlayerController* Controller = Cast<AKRAGPlayerController>(UGameplayStatics::GetPlayerController(this, 0));
	if (!Controller || !FloorResultScreenClass)
	{
		return;
	}
	UUserWidget* Screen =
	    CreateWidget<UUserWidget>(Controller, FloorResultScreenClass, FName(TEXT("FloorResultScreen")));
	if (Screen)
	{
		// Z-order 1 draws the screen above widgets added at the default 0.
		Screen->AddToViewport(1);
	}
}

void AProcGenRoom::SpawnObjectiveTextSweep(EProcGenRoomObjective Objective)
{
	// An objective without an entry returns before the draw and leaves the stream where it was.
	const FProcGenRoomObjectiveTexts* Texts = ObjectiveTexts.Find(Objective);
	if (!Texts)
	{
		return;
	}
	// The text is drawn whether or not a HUD can sweep it across the screen, so the "ProcGen" stream, which also
	// shapes the floor, advances the same way either way.
	URandomUtils::RandomArrayElement(Texts->PossibleTexts, ProcGenStreamName);
}
