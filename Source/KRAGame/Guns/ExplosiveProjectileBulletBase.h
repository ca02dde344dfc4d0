#pragma once

#include "Guns/ProjectileBulletBase.h"

class UNiagaraSystem;
class USoundBase;

// A projectile that explodes whenever it ends, by a hit, by its life span or otherwise: every "Damagable"
// component within the radius takes damage that falls off linearly with its distance from the centre.
UCLASS(Abstract)
class AExplosiveProjectileBulletBase : public AProjectileBulletBase
{
	DECLARE_CLASS_BODY(AExplosiveProjectileBulletBase, AProjectileBulletBase)

public:
	AExplosiveProjectileBulletBase();

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ExplosionRadius = 200.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ExplosionCenterDamage = 1.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UNiagaraSystem> ParticleSystem;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<USoundBase> ExplosionSoundEffect;

	UFUNCTION()
	void OnDestroy(AActor* DestroyedActor);

private:
	void PlayExplosionEffects(const FVector& Centre);
	// Full damage up to the component's bounds around the centre, none at the radius beyond them.
	float GetExplosionDamage(const AActor& Victim, const UPrimitiveComponent& Component, const FVector& Centre) const;
};
