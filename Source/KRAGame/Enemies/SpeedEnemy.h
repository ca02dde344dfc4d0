/*
 * Declares an enemy whose jump and explosion are tuned by content through its properties. The
 * explosion is wholly handled by this class, from OnDeath through Explode to the damage falloff,
 * whereas the jump values are only held here, and JumpAttackDamage scaled, for other code to read.
 */
#pragma once

#include "Enemies/BaseEnemy.h"
#include "Framework/DamagingActor.h"

class ABulletBase;
class UBoxComponent;
class UDamageType;
class UNiagaraSystem;
class USkeletalMeshComponent;
class USoundBase;

// A small fast enemy that jumps at the player and may explode when it dies. It always dies to one hit.
UCLASS(Abstract)
class ASpeedEnemy : public ABaseEnemy, public IDamagingActor
{
	DECLARE_CLASS_BODY(ASpeedEnemy, ABaseEnemy)

public:
	ASpeedEnemy();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;

	// Multiplied by the enemy's damage multiplier in BeginPlay, but only while
	// bExplosionDamagesPlayer is set.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float JumpAttackDamage = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float JumpAttackRadius = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<USoundBase> JumpAttackSound;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float JumpAttackXYForce = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float JumpAttackZForce = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float JumpAttackPitch = 0.0f;
	// Cleared, death destroys the enemy without blast, particles or sound.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bExplodeOnDeath = false;
	// Cleared, the explosion spares the player and the damage values keep their own size on every floor.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bExplosionDamagesPlayer = true;
	// Sets the damage type of the event that each victim receives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ExposeOnSpawn)
	TSubclassOf<UDamageType> ExplosionDamageTypeClass;
	// The most a component can take before ExplosionDamageMultiplier is applied.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ExplosionDamage = 0.0f;
	// Applied after the falloff is clamped: 2 doubles the damage at every distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ExposeOnSpawn)
	float ExplosionDamageMultiplier = 1.0f;
	// Serves both as the reach of the overlap and as the length over which damage falls to zero.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ExplosionRadius = 0.0f;
	// May be left empty, as may the sound below: the explosion then skips that effect and still
	// deals damage.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UNiagaraSystem> ExplosionParticles;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<USoundBase> ExplosionSoundEffect;
	// Turret data for content.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bHasTurret = false;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float FireRate = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float TurretDamageMultiplier = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float AccuracyAngle = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<ABulletBase> BulletType;

	USkeletalMeshComponent* GetSkeletalMeshComponent() const { return SkeletalMeshComponent.Get(); }
	UBoxComponent* GetBoxComponent() const { return BoxComponent.Get(); }

private:
	// Damages every "Damagable" component in reach, less with distance.
	UFUNCTION(BlueprintCallable)
	void Explode();
	// Returns the damage for one component: distance is taken to the victim actor, size from the
	// component's bounds.
	float GetExplosionDamage(const AActor& Victim, const UPrimitiveComponent& Component) const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USkeletalMeshComponent> SkeletalMeshComponent;
	// Attached to the root and carries the skeletal mesh, so moving the box moves the visible
	// body.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> BoxComponent;
};
