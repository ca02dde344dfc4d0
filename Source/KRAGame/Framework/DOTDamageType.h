#pragma once

#include "Framework/KRAGDamageType.h"

// A damage type whose hits go on hurting: each hit adds its damage per second for its duration.
UCLASS()
class UDOTDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(UDOTDamageType, UKRAGDamageType)

public:
	void OnApplied(TWeakObjectPtr<AActor> Victim) const override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamagePerSecond = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamageDuration = 0.0f;
};
