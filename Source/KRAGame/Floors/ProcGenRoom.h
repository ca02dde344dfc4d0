#pragma once

#include "Delegates/DelegateMacros.h"
#include "Floors/ProcGenRoomObjective.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class AProcGenDoor;
class AProcGenRoom;
class UUserWidget;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnProcGenRoomDoorEvent, TWeakObjectPtr<AProcGenRoom>,
                                     TWeakObjectPtr<AProcGenDoor>);
DECLARE_MULTICAST_DELEGATE(FOnProcGenRoomShown);

// One room of a floor. It draws its objective when it begins play, takes the doors attached to it, becomes active
// when the player passes one of its doors and inactive when the player leaves through one. Objective actors
// register as instances of its objective: the first closes its doors, the last to complete opens them again.
UCLASS()
class AProcGenRoom : public AActor
{
	DECLARE_CLASS_BODY(AProcGenRoom, AActor)

public:
	AProcGenRoom();

	void BeginPlay() override;

	virtual void HandleDoorwayEntered(TWeakObjectPtr<AProcGenDoor> Door);
	virtual void HandleDoorwayExited(TWeakObjectPtr<AProcGenDoor> Door);

	void AddRoomObjectiveInstance(AActor* Actor, EProcGenRoomObjective Type);
	void CompleteRoomObjectiveInstance(AActor* Actor, EProcGenRoomObjective Type);
	void OpenDoors();
	void CloseDoors();

	void SpawnFloorResultScreen();
	void SpawnObjectiveTextSweep(EProcGenRoomObjective Objective);

	void SetFloorResultScreenClass(TSubclassOf<UUserWidget> InClass) { FloorResultScreenClass = InClass; }
	void SetSpawnObjectiveCompleteTextSweep(bool bSpawn) { bSpawnObjectiveCompleteTextSweep = bSpawn; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<EProcGenRoomObjective> PossibleObjectives;

	// Registered objective actors not yet completed.
	TArray<TWeakObjectPtr<AActor>> ObjectiveInstances;
	TArray<TWeakObjectPtr<AProcGenDoor>> Doors;
	bool bActive = false;
	FOnProcGenRoomDoorEvent OnRoomActivated;
	FOnProcGenRoomDoorEvent OnRoomDeactivated;
	// Raised by the floor generator once the room's level is placed and joined.
	FOnProcGenRoomShown OnRoomShown;
	EProcGenRoomObjective CurrentObjective = EProcGenRoomObjective::None;
	int32 RemainingObjectiveCount = 0;

protected:
	UPROPERTY(EditDefaultsOnly)
	float ObjectiveTextVerticalOffsetPercentage = 0.5f;
	// Under None: the texts swept when the objective is completed.
	UPROPERTY(EditDefaultsOnly)
	TMap<EProcGenRoomObjective, FProcGenRoomObjectiveTexts> ObjectiveTexts;
	UPROPERTY(EditDefaultsOnly)
	TMap<EProcGenRoomObjective, FObjectiveHudDisplayData> ObjectiveHudSettings;

private:
	UFUNCTION()
	void HandleObjectiveActorDestroyed(AActor* DestroyedActor);

	void DrawObjective();
	void CollectDoors();
	void CompleteObjective();

	UPROPERTY(EditAnywhere)
	TSubclassOf<UUserWidget> FloorResultScreenClass;
	UPROPERTY(EditAnywhere)
	bool bSpawnObjectiveCompleteTextSweep = true;
};
