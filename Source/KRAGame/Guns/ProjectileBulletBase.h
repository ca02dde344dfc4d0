#pragma once

#include "Guns/BulletBase.h"

class ADecalActor;
class UKRAGProjectileMovementComponent;
class UPrimitiveComponent;
class USphereComponent;

// A bullet that flies as a projectile: it damages every "Damagable" component it passes through and ends, with an
// impact decal, where it meets physical geometry.
UCLASS(Abstract)
class AProjectileBulletBase : public ABulletBase
{
	DECLARE_CLASS_BODY(AProjectileBulletBase, ABulletBase)

public:
	AProjectileBulletBase();

	USphereComponent* GetDamageCollider() const { return DamageCollider.Get(); }
	UKRAGProjectileMovementComponent* GetProjectileMovementComponent() const
	{
		return ProjectileMovementComponent.Get();
	}

	// Raised after each damaging hit.
	UFUNCTION(BlueprintImplementableEvent)
	virtual void BP_OnHitDamagableActor(AActor* OtherActor, UPrimitiveComponent* OtherComp);

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float BaseDamage = 1.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bRespectIgnoredTypes = true;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bAutoDestroy = true;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<ADecalActor> ImpactDecalClass;

protected:
	// Applies this bullet's damage to what it hit.
	virtual void OnHitActor(AActor* HitActor, UPrimitiveComponent* HitComponent);

private:
	UFUNCTION()
	void ReceiveUpdatedComponentOverlap(UPrimitiveComponent* OverlappedComponent, const FHitResult& SweepResult);

	bool ShouldPassThrough(const AActor& HitActor) const;
	void SpawnImpactDecal(const FHitResult& Hit);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USphereComponent> DamageCollider;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UKRAGProjectileMovementComponent> ProjectileMovementComponent;
};
