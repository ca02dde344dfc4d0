#pragma once

#include "Components/ActorComponent.h"
#include "Delegates/DelegateMacros.h"

class AProcGenDoor;
class AProcGenRoom;
class ULevel;
class ULevelStreamingDynamic;
class UProcGenElevatorCurvesDataAsset;
class UProcGenRoomsDataAsset;
struct FProcGenRoomDataDefinition;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnProcGenRoomLevelShown, TWeakObjectPtr<AProcGenRoom>);

// A room asked for by an exit door and not yet placed behind it.
struct FPendingRoomLoad
{
	TWeakObjectPtr<ULevelStreamingDynamic> LevelStreaming;
	TWeakObjectPtr<AProcGenDoor> RequestingDoor;
	FString RoomWorldName;
	float RoomCompletionValue = 0.0f;
};

// Builds the floor while it is played: streams a room level in behind every exit of the room the player is in,
// turns and moves it so that one of its entrances stands on that exit and pairs the two doors, unloads what lies
// behind once the player's entrance has closed, and rolls against the floor's elevator curve for the room that
// ends the floor.
UCLASS()
class UProcGenManagerComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UProcGenManagerComponent, UActorComponent)

public:
	UProcGenManagerComponent();

	void BeginPlay() override;

	void GenerateRoom(AProcGenDoor* RequestingDoor, bool bElevator);

	// Moves every actor of the level by the transform, as the level had been laid out there.
	static void ApplyLevelTransform(ULevel* Level, const FTransform& Transform, bool bDoPostEditMove);
	// Where a room level must go so that its entrance, standing where the level was loaded, takes the requesting
	// door's place turned to face it.
	static FTransform ComputeRoomTransform(const FTransform& Entrance, const FTransform& RequestingDoor);
	// The index into the rooms list of the next ordinary room; INDEX_NONE for an empty list.
	static int32 ChooseRoomIndex(const TArray<FProcGenRoomDataDefinition>& Rooms, const FString& PreviousRoomName,
	                             FRandomStream& Stream);

	void HandleDoorPassed(TWeakObjectPtr<AProcGenDoor> Door, FString RoomWorldName);
	void HandleDoorClosed(TWeakObjectPtr<AProcGenDoor> Door, float RoomCompletionValue);
	void HandleFloorStarted(TWeakObjectPtr<AProcGenRoom> Room, TWeakObjectPtr<AProcGenDoor> Door);

	void SetRoomsDataAsset(UProcGenRoomsDataAsset* InRoomsDataAsset);
	void SetElevatorCurvesDataAsset(UProcGenElevatorCurvesDataAsset* InElevatorCurvesDataAsset);
	void SetCurveInputStretchPerModulo(float InStretch) { CurveInputStretchPerModulo = InStretch; }
	// The chance that the rooms behind a newly entered room are the elevator room, at the floor total so far.
	float GetElevatorProbability() const;

	TArray<FPendingRoomLoad> PendingRoomLoads;
	TArray<TWeakObjectPtr<ULevelStreamingDynamic>> LoadedRoomLevels;
	TArray<TWeakObjectPtr<AProcGenDoor>> PassedDoors;
	float FloorCompletionTotal = 0.0f;
	FString PreviousRoomName;

	FOnProcGenRoomLevelShown OnRoomLevelShown;

private:
	UFUNCTION()
	void HandleLevelShown();

	// Places and joins the room of a level being made visible; null when the level has no room or no entrance.
	AProcGenRoom* PlacePendingRoom(const FPendingRoomLoad& Pending);
	void UnloadRoomsBehind(const AProcGenDoor* EnteredDoor);
	void GenerateRoomsBehind(AProcGenRoom& Room);
	// Drops a pending room that will never be placed, and its level with it.
	void AbandonPendingRoom(int32 Index);

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UProcGenRoomsDataAsset> RoomsDataAsset;
	UPROPERTY(EditAnywhere)
	TObjectPtr<UProcGenElevatorCurvesDataAsset> ElevatorCurvesDataAsset;
	UPROPERTY(EditAnywhere)
	float CurveInputStretchPerModulo = 1.0f;

	// A crossed entrance whose closing completed before the crossing was reported: content may finish the close
	// inside the call that seals the door.
	TWeakObjectPtr<AProcGenDoor> ClosedBeforePassedDoor;
	float ClosedBeforePassedValue = 0.0f;
};
