#include "GameFramework/Character.h"

#include "GameFramework/CharacterMovementComponent.h"

const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

IMPLEMENT_CLASS(ACharacter, "/Script/Engine")

ACharacter::ACharacter() : ACharacter(*FObjectInitializer::GetCurrent()) {}

ACharacter::ACharacter(const FObjectInitializer& Initializer) : Super(Initializer)
{
	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
}
