/*
 * Links movement to the pawn behind the updated component: ConsumeInputVector drains the input
 * that pawn gathered, and RequestDirectMove adds to it.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UPawnMovementComponent, "/Script/Engine")

UPawnMovementComponent::UPawnMovementComponent() : UPawnMovementComponent(*FObjectInitializer::GetCurrent()) {}

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// Follows each change of target, and becomes null when the target's owner is not a pawn.
	PawnOwner = NewUpdatedComponent ? Cast<APawn>(NewUpdatedComponent->GetOwner()) : nullptr;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	APawn* Pawn = GetPawnOwner();
	return Pawn ? Pawn->ConsumeMovementInputVector() : FVector::ZeroVector;
}

void UPawnMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	APawn* Pawn = GetPawnOwner();
	const float MaxSpeed = GetMaxSpeed();
	if (!Pawn || MoveVelocity.IsNearlyZero())
	{
		return;
	}
	// With a maximum of 600, a request for 300 gives 0.5 and one for 900 gives 1. A maximum of 0
	// cannot be divided by, so it counts as full scale.
	const float Scale = bForceMaxSpeed || MaxSpeed <= 0.0f ? 1.0f : FMath::Min(MoveVelocity.Size() / MaxSpeed, 1.0f);
	Pawn->AddMovementInput(MoveVelocity.GetSafeNormal(), Scale);
}
