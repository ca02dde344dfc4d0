/*
 * Declares a turret that joins the enemy's life cycle to the gun interface. The parts are private
 * and reached through getters, while the stats are public and shared by aiming, firing and whoever
 * asks the interface for them.
 */
#pragma once

#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyGun.h"

class UMaterialInstanceDynamic;
class UMuzzleFlashLightComponent;
class UStaticMeshComponent;

// A tracked turret: its head turns toward the player and the gun on the head pitches toward it.
UCLASS()
class ARangedEnemy : public ABaseEnemy, public IEnemyGun
{
	DECLARE_CLASS_BODY(ARangedEnemy, ABaseEnemy)

public:
	ARangedEnemy();

	// Attaches the gun to the head's socket, which has to wait until the head has its mesh.
	void PostInitProperties() override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;

	// Points at the member itself, so advancing the fire point through it changes this enemy.
	FRangedAttackStats* GetRangedAttackStats() override { return &RangedAttackStats; }
	FVector GetFireLocation() override;
	// Every burst flies along the gun's own fire point, whichever point it leaves from.
	FRotator GetFireRotation() override;
	void OnFire() override;

	UStaticMeshComponent* GetBodyMeshComponent() const { return BodyMeshComponent.Get(); }
	UStaticMeshComponent* GetHeadMeshComponent() const { return HeadMeshComponent.Get(); }
	UStaticMeshComponent* GetTurretMeshComponent() const { return TurretMeshComponent.Get(); }
	UMuzzleFlashLightComponent* GetMuzzleFlashLightComponent() const { return MuzzleFlashLightComponent.Get(); }

	// BeginPlay alters this enemy's copy: the fire rate is randomised and the bullet damage
	// scaled.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FRangedAttackStats RangedAttackStats;

private:
	void AimAtPlayer();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> BodyMeshComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> HeadMeshComponent;
	// Holds the sockets that bursts leave from.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> TurretMeshComponent;
	UPROPERTY()
	TObjectPtr<UMaterialInstanceDynamic> TreadMaterialInstance;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UMuzzleFlashLightComponent> MuzzleFlashLightComponent;
};
