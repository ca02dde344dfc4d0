#pragma once

#include "GameFramework/Pawn.h"

class UCharacterMovementComponent;

// A pawn that walks: it owns a character movement component, which a subclass may swap for its own class
// through the object initializer under CharacterMovementComponentName.
class ACharacter : public APawn
{
	DECLARE_CLASS_BODY(ACharacter, APawn)

public:
	ACharacter();
	explicit ACharacter(const FObjectInitializer& Initializer);

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement.Get(); }

	static const FName CharacterMovementComponentName;

private:
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;
};
