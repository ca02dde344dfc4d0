#pragma once

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class UDamageType;
class UHealthComponent;
class USphereComponent;

// One hit a target took, as its health component applied it.
struct FTargetHit
{
	float Amount = 0.0f;
	TSubclassOf<UDamageType> DamageTypeClass;
	TWeakObjectPtr<AActor> DamageCauser;
};

// A shooting-range target: a round "Damagable" hitbox that bullets pass through, and a health component that every
// hit goes to. It keeps a record of the hits it took.
class ABP_Target : public AActor
{
	DECLARE_CLASS_BODY(ABP_Target, AActor)

public:
	ABP_Target();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;

	UHealthComponent* GetHealthComponent() const { return HealthComponent.Get(); }
	USphereComponent* GetHitbox() const { return Hitbox.Get(); }
	const TArray<FTargetHit>& GetHits() const { return Hits; }

private:
	TObjectPtr<UHealthComponent> HealthComponent;
	TObjectPtr<USphereComponent> Hitbox;
	TArray<FTargetHit> Hits;
};
