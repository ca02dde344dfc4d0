#pragma once

#include "Components/ActorComponent.h"

class AActor;
class ABaseEnemy;
class ABulletBase;
class UHealthComponent;
class UKRAGGameInstance;

// The floor's statistics for the floor-end screen: kills, accuracy of the player's shots, damage taken and time on
// the floor, with the run's kills and time carried from floor to floor through the game instance.
UCLASS(Config = Engine)
class UStatManagerComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UStatManagerComponent, UActorComponent)

public:
	UStatManagerComponent();

	void BeginPlay() override;

	UFUNCTION(BlueprintPure)
	int32 GetEnemiesKilled() const { return EnemiesKilled; }
	UFUNCTION(BlueprintPure)
	int32 GetTotalEnemiesKilled() const { return TotalEnemiesKilled; }
	UFUNCTION(BlueprintPure)
	float GetDamageTaken() const { return DamageTaken; }
	UFUNCTION(BlueprintPure)
	float GetSecondsOnFloor() const;
	UFUNCTION(BlueprintPure)
	float GetTotalTimeTaken() const { return TotalTimeTaken; }
	UFUNCTION(BlueprintPure)
	float GetAccuracy() const;

	// Folds the floor into the run totals; content calls it once before the run state is gathered.
	UFUNCTION(BlueprintCallable)
	void AccumulateStats();
	// The floor counters start again and the floor clock restarts now; the run totals and open shots stay.
	UFUNCTION(BlueprintCallable)
	void ResetAllStats();
	UFUNCTION(BlueprintCallable)
	void ResetAccuracy();
	UFUNCTION(BlueprintCallable)
	void ResetDamageTaken();
	UFUNCTION(BlueprintCallable)
	void ResetEnemyKills();
	UFUNCTION(BlueprintCallable)
	void RestartSecondsOnFloor();

	void HandleEnemyKilled(TWeakObjectPtr<ABaseEnemy> Enemy);
	// Opens one shot for the actors that decide it: each bullet, or the actor it already handed its role to.
	void HandleGunFired(TArray<TWeakObjectPtr<ABulletBase>> Bullets);
	void HandlePlayerDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount);
	void ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);
	void WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);

private:
	friend class FStatManagerTestAccess;

	// What the visit of one shot found of the destroyed actor.
	enum class EShotVisit : uint8
	{
		NotFound,
		Found,
		Hit
	};

	// Decides the shots that the destroyed actor belongs to, the newest first.
	UFUNCTION()
	void HandleBulletDestroyed(AActor* DestroyedActor);

	void BindToGameMode();
	void BindToPlayer();
	void WatchDestruction(AActor& Actor);
	EShotVisit VisitShot(TArray<TWeakObjectPtr<AActor>>& Shot, const AActor* DestroyedActor);

	int32 EnemiesKilled = 0;
	float FloorStartTime = -1.0f;
	int32 Hits = 0;
	int32 Misses = 0;
	float DamageTaken = 0.0f;
	int32 TotalEnemiesKilled = 0;
	float TotalTimeTaken = 0.0f;
	// Shots whose outcome is still open, oldest first; each holds the actors that may still decide it.
	TArray<TArray<TWeakObjectPtr<AActor>>> TrackedShots;
};
