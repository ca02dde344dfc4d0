#pragma once

#include "GameFramework/MovementComponent.h"

// Moves a character. For now it only holds the speeds that game code reads and scales; walking, falling and the
// other movement modes build on it.
class UCharacterMovementComponent : public UMovementComponent
{
	DECLARE_CLASS_BODY(UCharacterMovementComponent, UMovementComponent)

public:
	UCharacterMovementComponent();
	explicit UCharacterMovementComponent(const FObjectInitializer& Initializer);

	float GetMaxSpeed() const override { return MaxWalkSpeed; }

	UPROPERTY(EditAnywhere)
	float MaxWalkSpeed = 600.0f;
};
