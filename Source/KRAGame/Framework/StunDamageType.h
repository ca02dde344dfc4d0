#pragma once

#include "Framework/KRAGDamageType.h"

// A damage type that stuns enemies for StunDuration seconds; any other victim only gets the hit's particles.
UCLASS()
class UStunDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(UStunDamageType, UKRAGDamageType)

public:
	void OnApplied(TWeakObjectPtr<AActor> Victim) const override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float StunDuration = 0.0f;
};
