/*
 * Streams a floor's rooms in and out around the player. GenerateRoom picks a room and starts
 * loading its level, and HandleLevelShown fits that level against the door that asked for it. Once
 * an entrance has been both passed and fully closed, the other streamed rooms are unloaded and new
 * ones are requested behind the entered room's exits. A level moves from PendingRoomLoads to
 * LoadedRoomLevels when it is placed. Layout draws share one named stream, so adding, removing or
 * reordering a draw changes the layouts that follow.
 */
#include "Floors/ProcGenManagerComponent.h"

#include "Components/BrushComponent.h"
#include "Components/DestructibleComponent.h"
#include "Engine/Level.h"
#include "Engine/LevelStreamingDynamic.h"
#include "Engine/World.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenElevatorRoom.h"
#include "Floors/ProcGenRoom.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "Framework/StatManagerComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "NavMeshBoundsVolume.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(UProcGenManagerComponent, KRAGAME_PACKAGE)

namespace
{
// Room levels load far below the floor, out of the way, until they are placed.
const FVector RoomLoadLocation(0.0f, 0.0f, -10000.0f);

// Handed out by reference so that each draw advances the shared stream; drawing from a copy would
// repeat numbers.
FRandomStream& ProcGenStream()
{
	return URandomUtils::GetNamedStream(KRAGame::ProcGenStreamName);
}

// Moves an unattached root by the transform; the root and everything under it are made Movable for the move, as
// a level's Static parts are laid out anew with it.
void MoveRootComponent(USceneComponent& Root, const FTransform& Transform)
{
	TArray<USceneComponent*> Components;
	Root.GetChildrenComponents(true, Components);
	Components.Insert(&Root, 0);
	// Kept in the same order as Components, so the last loop can give each component its own
	// mobility back by index.
	TArray<EComponentMobility> Mobilities;
	for (USceneComponent* Component : Components)
	{
		Mobilities.Add(Component->Mobility);
		Component->SetMobility(EComponentMobility::Movable);
	}
	// Relative values can stand in for world values here only because the root has no attach
	// parent.
	const FVector NewLocation = Transform.TransformPosition(Root.GetRelativeLocation());
	const FRotator NewRotation = Transform.TransformRotation(Root.GetRelativeRotation().Quaternion()).Rotator();
	Root.SetRelativeLocationAndRotation(NewLocation, NewRotation);
	for (int32 Index = 0; Index < Components.Num(); ++Index)
	{
		Components[Index]->SetMobility(Mobilities[Index]);
	}
}

// Leaves out actors whose root is a brush that is not Movable. An actor with no root passes, and
// the caller checks for that itself.
bool IsPlacedWithLevel(const AActor& Actor)
{
	const UBrushComponent* Brush = Cast<UBrushComponent>(Actor.GetRootComponent());
	return !Brush || Brush->Mobility == EComponentMobility::Movable;
}

// The exits of a room that may lead on to a further room.
TArray<AProcGenDoor*> OpenExitsOf(const AProcGenRoom& Room)
{
	TArray<AProcGenDoor*> Exits;
	for (const TWeakObjectPtr<AProcGenDoor>& WeakDoor : Room.Doors)
	{
		AProcGenDoor* Door = WeakDoor.Get();
		// Closed doors count as well. The door the player came in by was sealed by the crossing,
		// so it is not offered as a way on, even when its use case would allow it.
		if (Door && Door->DoorState != EProcGenDoorState::Sealed &&
		    Door->GetUseCase() != EProcGenDoorUseCase::EnterOnly)
		{
			Exits.Add(Door);
		}
	}
	return Exits;
}
} // namespace

UProcGenManagerComponent::UProcGenManagerComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UProcGenManagerComponent::SetRoomsDataAsset(UProcGenRoomsDataAsset* InRoomsDataAsset)
{
	RoomsDataAsset = InRoomsDataAsset;
}

void UProcGenManagerComponent::SetElevatorCurvesDataAsset(UProcGenElevatorCurvesDataAsset* InElevatorCurvesDataAsset)
{
	ElevatorCurvesDataAsset = InElevatorCurvesDataAsset;
}

void UProcGenManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	TArray<AActor*> Rooms;
	UGameplayStatics::GetAllActorsOfClass(this, AProcGenRoom::StaticClass(), Rooms);
	if (Rooms.IsEmpty())
	{
		return;
	}
	// The first room the search returns is taken as the starter, so the result is only predictable
	// when the level holds a single room at this point.
	AProcGenRoom* StarterRoom = static_cast<AProcGenRoom*>(Rooms[0]);
	// No doorway leads into the starter room: the player starts in it.
	StarterRoom->bActive = true;
	StarterRoom->OnRoomDeactivated.AddUObject(this, &UProcGenManagerComponent::HandleFloorStarted);
	for (const TWeakObjectPtr<AProcGenDoor>& WeakDoor : TArray<TWeakObjectPtr<AProcGenDoor>>(StarterRoom->Doors))
	{
		AProcGenDoor* Door = WeakDoor.Get();
		if (Door && Door->GetUseCase() != EProcGenDoorUseCase::EnterOnly)
		{
			GenerateRoom(Door, false);
		}
	}
}

void UProcGenManagerComponent::GenerateRoom(AProcGenDoor* RequestingDoor, bool bElevator)
{
	const UProcGenRoomsDataAsset* RoomsAsset = RoomsDataAsset.Get();
	if (!RoomsAsset)
	{
		return;
	}
	const FProcGenRoomDataDefinition* Chosen = nullptr;
	// With no previous room there is no repeat to avoid, so the plain draw is enough. Elevator
	// rooms come from their own list and skip the repeat rule too.
	if (bElevator || PreviousRoomName.IsEmpty())
	{
		Chosen = URandomUtils::RandomArrayElement(bElevator ? RoomsAsset->ElevatorRooms : RoomsAsset->Rooms,
		                                          KRAGame::ProcGenStreamName);
	}
	else
	{
		const int32 Index = ChooseRoomIndex(RoomsAsset->Rooms, PreviousRoomName, ProcGenStream());
		Chosen = Index == INDEX_NONE ? nullptr : &RoomsAsset->Rooms[Index];
	}
	if (!Chosen)
	{
		return;
	}
	bool bSuccess = false;
	ULevelStreamingDynamic* Streaming = ULevelStreamingDynamic::LoadLevelInstance(
	    this, Chosen->RoomWorldName, RoomLoadLocation, FRotator::ZeroRotator, bSuccess);
	if (!Streaming)
	{
		return;
	}
	// The event carries no argument, so the pending entry is what later links the shown level to
	// its door, name and completion value.
	Streaming->OnLevelShown.AddUniqueDynamic(this, &UProcGenManagerComponent::HandleLevelShown);
	PendingRoomLoads.Add({Streaming, RequestingDoor, Chosen->RoomWorldName, Chosen->RoomCompletionValue});
}

// Draws a room index that avoids repeating the previous room or putting two decorator rooms in a
// row. An empty list gives INDEX_NONE without using the stream; otherwise exactly one number is
// drawn.
int32 UProcGenManagerComponent::ChooseRoomIndex(const TArray<FProcGenRoomDataDefinition>& Rooms,
                                                const FString& PreviousRoomName, FRandomStream& Stream)
{
	const int32 Count = Rooms.Num();
	if (Count == 0)
	{
		return INDEX_NONE;
	}
	const FProcGenRoomDataDefinition* Previous =
	    Rooms.FindByPredicate([&PreviousRoomName](const FProcGenRoomDataDefinition& Room)
	                          { return Room.RoomWorldName.Equals(PreviousRoomName, ESearchCase::IgnoreCase); });
	const bool bPreviousDecorator = Previous && Previous->bDecorator;
	// The fallback at index 0 is drawn only when it is the only room.
	const int32 Lowest = Count >= 2 ? 1 : 0;
	// FRand stays below 1, so the index stays below Count. With five rooms a draw of 0.6 gives 1 +
	// trunc(0.6 * 4) = 3; with a single room the result is 0.
	const int32 Index = Lowest + FMath::TruncToInt(Stream.FRand() * static_cast<float>(Count - Lowest));
	const FProcGenRoomDataDefinition& Drawn = Rooms[Index];
	// A rejected draw falls back to index 0 instead of drawing again, which keeps the use of the
	// stream constant and cannot loop.
	if (Drawn.RoomWorldName.Equals(PreviousRoomName, ESearchCase::IgnoreCase) ||
	    (Drawn.bDecorator && bPreviousDecorator))
	{
		return 0;
	}
	return Index;
}

void UProcGenManagerComponent::HandleLevelShown()
{
	// Runs from the end because removal swaps the last entry into the freed slot, and that entry
	// has then already been looked at.
	for (int32 Index = PendingRoomLoads.Num() - 1; Index >= 0; --Index)
	{
		const FPendingRoomLoad Pending = PendingRoomLoads[Index];
		if (!Pending.LevelStreaming.IsValid() || !Pending.RequestingDoor.IsValid())
		{
			AbandonPendingRoom(Index);
			continue;
		}
		// The state singles out the level that is being shown right now; the others stay pending
		// until their own event.
		if (Pending.LevelStreaming->GetCurrentState() != ULevelStreaming::ECurrentState::MakingVisible)
		{
			continue;
		}
		AProcGenRoom* Room = PlacePendingRoom(Pending);
		if (!Room)
		{
			AbandonPendingRoom(Index);
			continue;
		}
		// Both lists are settled before the broadcasts, so a listener that requests another room
		// cannot disturb this entry.
		LoadedRoomLevels.Add(Pending.LevelStreaming);
		PendingRoomLoads.RemoveAtSwap(Index);
		OnRoomLevelShown.Broadcast(Room);
		Room->OnRoomShown.Broadcast();
		return;
	}
}

// Returns null when the level is not loaded, holds no room or has no usable entrance, and the
// caller then abandons the load. On success the level has been moved and its entrance paired with
// the requesting door.
AProcGenRoom* UProcGenManagerComponent::PlacePendingRoom(const FPendingRoomLoad& Pending)
{
	ULevel* Level = Pending.LevelStreaming->GetLoadedLevel();
	if (!Level)
	{
		return nullptr;
	}
	AProcGenRoom* Room = nullptr;
	TArray<ANavMeshBoundsVolume*> NavigationBounds;
	for (AActor* Actor : Level->GetActors())
	{
		if (AProcGenRoom* Found = Cast<AProcGenRoom>(Actor))
		{
			Room = Found;
		}
		else if (ANavMeshBoundsVolume* Bounds = Cast<ANavMeshBoundsVolume>(Actor))
		{
			NavigationBounds.Add(Bounds);
		}
	}
	if (!Room)
	{
		return nullptr;
	}
	// Nothing is generated or unloaded after the elevator room, so its doors are not followed.
	const bool bElevatorRoom = Room->IsA<AProcGenElevatorRoom>();
	TArray<AProcGenDoor*> Entrances;
	for (const TWeakObjectPtr<AProcGenDoor>& WeakDoor : Room->Doors)
	{
		AProcGenDoor* Door = WeakDoor.Get();
		if (!Door || Door->GetUseCase() == EProcGenDoorUseCase::ExitOnly)
		{
			continue;
		}
		if (!bElevatorRoom)
		{
			// Every possible entrance is bound, before one is drawn. The room's name and
			// completion value travel with the bindings, so the handlers need not find the pending
			// entry, which is gone by then.
			Door->OnDoorPassed.AddUObject(this, &UProcGenManagerComponent::HandleDoorPassed, Pending.RoomWorldName);
			Door->OnDoorClosedComplete.AddUObject(this, &UProcGenManagerComponent::HandleDoorClosed,
			                                      Pending.RoomCompletionValue);
		}
		Entrances.Add(Door);
	}
	AProcGenDoor* const* Drawn = URandomUtils::RandomArrayElement(Entrances, KRAGame::ProcGenStreamName);
	AProcGenDoor* Entrance = Drawn ? *Drawn : nullptr;
	if (!Entrance || !Entrance->Room.IsValid())
	{
		return nullptr;
	}
	AProcGenDoor* RequestingDoor = Pending.RequestingDoor.Get();
	ApplyLevelTransform(Level, ComputeRoomTransform(Entrance->GetActorTransform(), RequestingDoor->GetActorTransform()),
	                    false);
	// Comes after the transform, so that bounds which moved with the level are read at their new
	// place.
	if (UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		for (ANavMeshBoundsVolume* Bounds : NavigationBounds)
		{
			Navigation->OnNavigationBoundsUpdated(Bounds);
		}
	}
	// Pairing comes before any opening, so that a state change of the entrance also reaches the
	// requesting door. It is called on the entrance because the other door of the pair is the one
	// that gets hidden.
	Entrance->SetPairedDoor(RequestingDoor);
	const AProcGenRoom* RequestingRoom = RequestingDoor->Room.Get();
	// A requesting room without an objective, or with none left to finish, has no reason to hold
	// the player back, so the new room opens at once.
	if (RequestingRoom && (RequestingRoom->CurrentObjective == EProcGenRoomObjective::None ||
	                       RequestingRoom->RemainingObjectiveCount == 0))
	{
		Room->OpenDoors();
	}
	return Room;
}

// Removes by swapping, so a loop that calls this has to run from the end of the list. The
// streaming object may already be gone, in which case only the entry is dropped.
void UProcGenManagerComponent::AbandonPendingRoom(int32 Index)
{
	if (ULevelStreamingDynamic* Streaming = PendingRoomLoads[Index].LevelStreaming.Get())
	{
		Streaming->SetIsRequestingUnloadAndRemoval(true);
	}
	PendingRoomLoads.RemoveAtSwap(Index);
}

// Finds the transform that lays the entrance on the requesting door, facing the opposite way.
// Factors apply from left to right: bring the entrance to the origin, turn by 180 degrees, turn to
// the requesting door, move to it. With the entrance at (100, 0, 0) unrotated and the requesting
// door at (500, 200, 0) with yaw 90, the room point (200, 0, 0) becomes (100, 0, 0), then (-100,
// 0, 0), then (0, -100, 0), and ends at (500, 100, 0).
FTransform UProcGenManagerComponent::ComputeRoomTransform(const FTransform& Entrance, const FTransform& RequestingDoor)
{
	// Built without the door's scale, which would otherwise resize the room.
	const FTransform EntrancePlacement(Entrance.GetRotation(), Entrance.GetTranslation());
	return EntrancePlacement.Inverse() * FTransform(FRotator(0.0f, 180.0f, 0.0f)) *
	       FTransform(RequestingDoor.Rotator()) * FTransform(RequestingDoor.GetTranslation());
}

void UProcGenManagerComponent::ApplyLevelTransform(ULevel* Level, const FTransform& Transform, bool)
{
	if (!Level || Transform.Equals(FTransform::Identity, 1e-4f))
	{
		return;
	}
	if (!Transform.GetRotation().Equals(FQuat::Identity, 1e-8f))
	{
		Level->bTextureStreamingRotationChanged = true;
	}
	for (AActor* Actor : Level->GetActors())
	{
		if (!IsPlacedWithLevel(*Actor))
		{
			continue;
		}
		USceneComponent* Root = Actor->GetRootComponent();
		// An attached root already follows its parent, so moving it as well would apply the
		// transform twice.
		if (Root && !Root->GetAttachParent())
		{
			MoveRootComponent(*Root, Transform);
		}
		TArray<UDestructibleComponent*> Destructibles;
		Actor->GetComponents(Destructibles);
		for (UDestructibleComponent* Destructible : Destructibles)
		{
			UKRAGMiscBPFuncs::ScheduleDestructibleFixup(Destructible);
		}
	}
}

// A room counts as entered once its door has been both passed and closed, and the two reports can
// come in either order. This handler records the pass, and replays a close that came first.
void UProcGenManagerComponent::HandleDoorPassed(TWeakObjectPtr<AProcGenDoor> Door, FString RoomWorldName)
{
	if (AProcGenDoor* Passed = Door.Get())
	{
		PassedDoors.Add(Door);
		// Unbound so that one door reports its passing here only once.
		Passed->OnDoorPassed.RemoveAll(this);
	}
	// Set before the replay below, because that can generate rooms at once and they must be chosen
	// against the room just entered.
	PreviousRoomName = RoomWorldName;
	if (Door.IsValid() && ClosedBeforePassedDoor == Door)
	{
		// Cleared before the replay so that the same close cannot be used a second time.
		ClosedBeforePassedDoor.Reset();
		HandleDoorClosed(Door, ClosedBeforePassedValue);
	}
}

void UProcGenManagerComponent::HandleDoorClosed(TWeakObjectPtr<AProcGenDoor> Door, float RoomCompletionValue)
{
	bool bPassed = false;
	// Also drops doors that have since been destroyed, as far as the search gets before it finds a
	// match.
	for (int32 Index = PassedDoors.Num() - 1; Index >= 0; --Index)
	{
		if (PassedDoors[Index] == Door)
		{
			PassedDoors.RemoveAtSwap(Index);
			bPassed = true;
			break;
		}
		if (!PassedDoors[Index].IsValid())
		{
			PassedDoors.RemoveAtSwap(Index);
		}
	}
	if (!bPassed)
	{
		// A door seals before its crossing is reported, so a close that completes at once arrives first.
		const AProcGenDoor* Closed = Door.Get();
		// An ordinary close without a crossing leaves the door Closed, not Sealed, and is ignored.
		if (Closed && Closed->DoorState == EProcGenDoorState::Sealed)
		{
			ClosedBeforePassedDoor = Door;
			ClosedBeforePassedValue = RoomCompletionValue;
		}
		return;
	}
	// Added before the next rooms are generated, since their elevator chance is read at the new
	// total.
	FloorCompletionTotal += RoomCompletionValue;
	UnloadRoomsBehind(Door.Get());
	AProcGenDoor* Entered = Door.Get();
	AProcGenRoom* Room = Entered ? Entered->Room.Get() : nullptr;
	if (Room)
	{
		GenerateRoomsBehind(*Room);
	}
}

// Keeps only the level that holds the entered door. Rooms loaded behind exits the player did not
// take are unloaded along with the room they left.
void UProcGenManagerComponent::UnloadRoomsBehind(const AProcGenDoor* EnteredDoor)
{
	for (int32 Index = LoadedRoomLevels.Num() - 1; Index >= 0; --Index)
	{
		ULevelStreamingDynamic* Streaming = LoadedRoomLevels[Index].Get();
		if (!Streaming)
		{
			LoadedRoomLevels.RemoveAt(Index);
			continue;
		}
		// A level already on its way out, and the room just entered, stay.
		const ULevel* Loaded = Streaming->GetLoadedLevel();
		if (!Loaded || Loaded->ContainsActor(EnteredDoor))
		{
			continue;
		}
		Streaming->SetIsRequestingUnloadAndRemoval(true);
		LoadedRoomLevels.RemoveAt(Index);
	}
}

void UProcGenManagerComponent::GenerateRoomsBehind(AProcGenRoom& Room)
{
	const float ElevatorProbability = GetElevatorProbability();
	// Drawn even when the chance is 0, so the stream advances alike either way. The roll lies in 0
	// up to but not including 1, so a chance of 0 cannot win and a chance of 1 cannot lose.
	const float Roll = ProcGenStream().FRand();
	const TArray<AProcGenDoor*> Exits = OpenExitsOf(Room);
	if (ElevatorProbability > Roll)
	{
		// When the elevator wins, a single exit gets it and the remaining exits get no room.
		if (AProcGenDoor* const* Exit = URandomUtils::RandomArrayElement(Exits, KRAGame::ProcGenStreamName))
		{
			GenerateRoom(*Exit, true);
		}
		return;
	}
	for (AProcGenDoor* Exit : Exits)
	{
		GenerateRoom(Exit, false);
	}
}

float UProcGenManagerComponent::GetElevatorProbability() const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UProcGenElevatorCurvesDataAsset* Curves = ElevatorCurvesDataAsset.Get();
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	// Missing curves, a missing difficulty manager or a negative floor mean no chance of an
	// elevator; the check also keeps the division and modulo below from dividing by zero.
	if (!Curves || Curves->ElevatorCurves.IsEmpty() || !Difficulty || Difficulty->GetCurrentFloor() < 0)
	{
		return 0.0f;
	}
	const int32 Floor = Difficulty->GetCurrentFloor();
	const int32 NumCurves = Curves->ElevatorCurves.Num();
	// Each time the list wraps around, the same total reads further down the curve.
	const float Stretch = FMath::Sqrt(static_cast<float>(Floor / NumCurves) * CurveInputStretchPerModulo + 1.0f);
	// During the first pass through the list Stretch is 1 and the input is the plain total. On
	// floor 5 with four curves, curve 1 is read on the second pass; if CurveInputStretchPerModulo
	// were 3, Stretch would be 2 and a total of 10 would read at 10 / 2 - 2 + 1 = 4.
	const float CurveInput = FloorCompletionTotal / Stretch - Stretch + 1.0f;
	return Curves->ElevatorCurves[Floor % NumCurves].ElevatorProbabilityCurve.GetRichCurveConst()->Eval(CurveInput,
	                                                                                                    0.0f);
}

// Runs when the starter room is deactivated, so whatever the stats gathered before then does not
// count towards the floor.
void UProcGenManagerComponent::HandleFloorStarted(TWeakObjectPtr<AProcGenRoom>, TWeakObjectPtr<AProcGenDoor>)
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (UStatManagerComponent* StatManager = GameMode ? GameMode->GetStatManager() : nullptr)
	{
		StatManager->ResetAllStats();
	}
}
