#pragma once

#include "Framework/KRAGDamageType.h"

// A damage type that scales the victim's walking speed for a while. Every hit is undone on its own, so
// overlapping hits multiply and unwind one by one.
UCLASS()
class UMovementSpeedDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(UMovementSpeedDamageType, UKRAGDamageType)

public:
	void OnApplied(TWeakObjectPtr<AActor> Victim) const override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MovementSpeedMultiplier = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MovementSpeedDuration = 0.0f;

private:
	static void RestoreMovementSpeed(TWeakObjectPtr<AActor> Victim, float Multiplier);
};
