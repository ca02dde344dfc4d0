/*
 * Declares a turret that is both an enemy and a gun: the enemy side drives its ticking and death,
 * the gun side exposes its stats and muzzle. The two meet in RangedAttackStats, which aiming reads
 * and firing advances.
 */
#pragma once

#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyGun.h"

class UMaterialInstanceDynamic;
class UMuzzleFlashLightComponent;
class UStaticMeshComponent;

// A large turret whose body, arm and head all track the player; its bursts fly along the fire point they leave.
UCLASS()
class ALargeEnemy : public ABaseEnemy, public IEnemyGun
{
	DECLARE_CLASS_BODY(ALargeEnemy, ABaseEnemy)

public:
	ALargeEnemy();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;

	// Hands out the enemy's own stats, not a copy, so a caller's changes to them last.
	FRangedAttackStats* GetRangedAttackStats() override { return &RangedAttackStats; }
	FVector GetFireLocation() override;
	FRotator GetFireRotation() override;
	void OnFire() override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FRangedAttackStats RangedAttackStats;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> BaseMeshComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> BodyMeshComponent;
	// Carries the fire point sockets that both the fire location and rotation are read from.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> ArmMeshComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> HeadMeshComponent;
	// Marked as a property so that the garbage collector sees the reference.
	UPROPERTY()
	TObjectPtr<UMaterialInstanceDynamic> TreadMaterialInstance;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UMuzzleFlashLightComponent> MuzzleFlashLightComponent;

private:
	void AimAtPlayer();
};
