#pragma once

#include "GameFramework/DamageType.h"

class AActor;
class UNiagaraSystem;

// The game's damage types: a hit of such a type marks its victim with particles and may act on it, and the type
// gives the colour of the damage number. The health component calls these on the type's default object.
UCLASS()
class UKRAGDamageType : public UDamageType
{
	DECLARE_CLASS_BODY(UKRAGDamageType, UDamageType)

public:
	// Damage of this type reached a living target that is not invincible, or healing of it a living target.
	virtual void OnApplied(TWeakObjectPtr<AActor> Victim) const;
	// Damage of this type killed the victim.
	virtual void OnKill(TWeakObjectPtr<AActor> Victim) const;
	virtual FLinearColor GetDamageTextColor() const;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UNiagaraSystem> ParticleSystem;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bRandomizeDamageNumberColor = false;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FLinearColor DamageNumberColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};
