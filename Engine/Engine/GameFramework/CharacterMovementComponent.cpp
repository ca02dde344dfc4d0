#include "GameFramework/CharacterMovementComponent.h"

IMPLEMENT_CLASS(UCharacterMovementComponent, "/Script/Engine")

UCharacterMovementComponent::UCharacterMovementComponent()
    : UCharacterMovementComponent(*FObjectInitializer::GetCurrent())
{
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}
