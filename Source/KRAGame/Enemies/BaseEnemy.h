#pragma once

#include "Engine/TimerHandle.h"
#include "GameFramework/Character.h"

class AActorSpawner;
class AAIController;
class AProcGenRoom;
class UAudioComponent;
class UBehaviorTree;
class UHealthComponent;
class UMaterialFunctionInterface;
class UMaterialFunctionMaterialLayerBlend;
class UNiagaraSystem;
class USoundBase;

// The pawn every enemy of a floor derives from. It scales its health and outgoing damage with the floor, dissolves
// in before its behaviour tree starts, counts towards its room's kill-all objective, and at death stops its
// behaviour and hands points back to the spawner that keeps respawning it.
UCLASS(Abstract, Config = Game)
class ABaseEnemy : public ACharacter
{
	DECLARE_CLASS_BODY(ABaseEnemy, ACharacter)

public:
	ABaseEnemy();

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;

	virtual float GetSpawnAreaRadius() const { return SpawnAreaRadius; }
	virtual int32 GetScore() const { return BaseScore; }
	virtual bool IsFacingEnabled() const { return bFacingEnabled; }
	virtual void SetFacingEnabled(bool bEnabled) { bFacingEnabled = bEnabled; }
	virtual void FaceDirection(float DeltaSeconds);
	// The player is dead: the enemy stays where it is and does nothing more, even if it is still dissolving in.
	virtual void HandlePlayerDied();
	virtual void OnDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount);
	virtual void OnHealed(TWeakObjectPtr<UHealthComponent> Component, float Amount);
	// The kinds destroy the actor here.
	virtual void OnDeath(TWeakObjectPtr<UHealthComponent> Component);

	UHealthComponent* GetHealthComponent() const { return HealthComponent.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TurnSpeed = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UHealthComponent> HealthComponent;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UBehaviorTree> BehaviorTree;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USoundBase> AmbientSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName EnemyStateBlackboardKey;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName DamagedBlackboardKey;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName StunnedBlackboardKey;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UNiagaraSystem> DeathParticleSystem;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float SpawnAreaRadius = 64.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 BaseScore = 500;
	UPROPERTY(EditAnywhere, Transient)
	TObjectPtr<USoundBase> DamageSound;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TObjectPtr<UMaterialFunctionMaterialLayerBlend> SpawnEffectLayer;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float SpawnEffectDuration = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TObjectPtr<UMaterialFunctionInterface> DiffuseEffectLayer;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float HueRotation = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	FLinearColor SpawnEffectColor = FLinearColor(1000.0f, 1000.0f, 0.0f, 1.0f);
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<USoundBase> SpawnSound;

	// Scales the enemy's outgoing damage; drawn at play start.
	float DamageMultiplier = 1.0f;
	bool bFacingEnabled = true;
	// Set only by a continuous spawner, which takes points back at death. Weak: the spawner's room may unload
	// before the enemy dies.
	TWeakObjectPtr<AActorSpawner> OwningSpawner;
	// What the spawner paid for the enemy.
	int32 SpawnCost = 0;
	TObjectPtr<UAudioComponent> AmbientAudioComponent;

protected:
	// Raised when the spawn-in ends with the behaviour tree started.
	UFUNCTION(BlueprintImplementableEvent)
	virtual void OnRunBehaviorTree() {}

private:
	friend class FBaseEnemyTestAccess;

	void HandleOnDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount);
	void HandleOnDeath(TWeakObjectPtr<UHealthComponent> Component);
	void HandleSpawnProgress();
	void UpdateDissolve(float Progress);
	void SetHue();
	void ScaleWithFloor();
	void StartBehavior();
	// Stops the tree and keeps it from starting later; the spawn-in may still be running.
	void StopBehavior(const FString& Reason);
	void SetDamagedFlag() const;
	AAIController* GetAIController() const;
	// The room of the enemy's level: the room something of the level is attached to, or a room of the level.
	AProcGenRoom* FindRoom() const;
	void ReturnPointsToSpawner() const;
	void StopAmbientSound();
	FVector GetLocationOrOrigin() const;
	FRotator GetRotationOrZero() const;

	FTimerHandle SpawnProgressTimer;
	// Death or the player's death came first; a spawn-in that is still running ends without a tree.
	bool bLogicStopped = false;
};
