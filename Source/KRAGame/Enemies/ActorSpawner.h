#pragma once

#include "Floors/ProcGenRoomObjective.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class AProcGenDoor;
class AProcGenRoom;
class UBoxComponent;

// An actor a spawner can buy, and its price.
USTRUCT()
struct FActorSpawnInfo
{
	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> ActorType;
	UPROPERTY(EditAnywhere)
	int32 PointCost = 0;
};

// A place a spawner has filled, and the clearance kept around what stands there.
USTRUCT()
struct FActorSpawnPosition
{
	TSubclassOf<AActor> ActorType;
	float Radius = 0.0f;
	FVector Location = FVector::ZeroVector;
};

// A box in a room level that fills itself with actors when its room is shown or entered: its base actors for free,
// then random ones bought with its share of the floor's points, each at a free place inside the box. A continuous
// spawner buys again with the points its enemies hand back when they die.
UCLASS()
class AActorSpawner : public AActor
{
	DECLARE_CLASS_BODY(AActorSpawner, AActor)

public:
	AActorSpawner();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	void BindToRoomEvents(AProcGenRoom* Room);
	void HandleOnRoomActivated(TWeakObjectPtr<AProcGenRoom> Room, TWeakObjectPtr<AProcGenDoor> Door);
	void HandleOnRoomShown();

	// Buys with Points (before PointMultiplier) and returns what is left, in multiplied units.
	int32 SpawnActors(int32 Points, bool bSpawnBaseActors);
	// Whether the actor was placed and spawned.
	bool SpawnActor(TSubclassOf<AActor> ActorType, int32 PointCost);

	const TArray<FActorSpawnPosition>& GetSpawnedPositions() const { return SpawnedPositions; }

	UPROPERTY(EditAnywhere)
	bool bContinuous = false;
	UPROPERTY(EditAnywhere)
	float RespawnPointMultiplier = 0.0f;
	UPROPERTY(EditAnywhere)
	float RespawnPointMinimum = 0.0f;
	UPROPERTY(EditAnywhere)
	bool bSpawnOnShown = false;
	UPROPERTY(EditAnywhere)
	bool bRandomlyRotate = false;
	UPROPERTY(EditAnywhere)
	TArray<EProcGenRoomObjective> CompatibleObjectives;
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<AActor>> BaseActors;
	UPROPERTY(EditAnywhere)
	TArray<FActorSpawnInfo> RandomActors;
	// Keeps enough points back that MinRandomActors purchases of the cheapest actor stay possible.
	UPROPERTY(EditAnywhere)
	bool bForceMinimumActors = false;
	UPROPERTY(EditAnywhere)
	int32 MinRandomActors = 0;
	UPROPERTY(EditAnywhere)
	int32 MaxRandomActors = 0;
	UPROPERTY(EditAnywhere)
	float PointMultiplier = 1.0f;
	// Entering the room through one of these does not set this spawner off.
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<AProcGenDoor>> ExcludedDoors;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> BoxComponent;

	// Points handed back by dead enemies and not yet spent, before PointMultiplier.
	int32 RespawnPoints = 0;

private:
	// This spawner's part of the floor's points, shared among the level's spawners that Door sets off (all of
	// them without a door).
	int32 ShareFloorPoints(AProcGenDoor* Door) const;
	bool IsExcluded(AProcGenDoor* Door) const;
	int32 MultiplyPoints(int32 Points) const;
	int32 DrawPurchaseTurns() const;
	// Whether buying Cost now leaves the cheapest actor affordable for each minimum turn still to come.
	bool LeavesReserve(int32 Budget, int32 Cost, int32 Turn) const;
	// Where an actor of clearance Radius may stand, or nothing once the player is in the box or too many
	// candidates were taken.
	TOptional<FVector> FindFreeLocation(float Radius) const;
	FVector DrawCandidate(float Radius) const;
	bool IsClear(const FVector& Candidate, float Radius) const;
	bool IsPlayerInBox() const;
	FRotator DrawRotation() const;
	void AnnounceSpawn(AActor& Spawned) const;
	void RespawnWithReturnedPoints();

	TArray<FActorSpawnPosition> SpawnedPositions;
	int32 CheapestPointCost = MAX_int32;
};
