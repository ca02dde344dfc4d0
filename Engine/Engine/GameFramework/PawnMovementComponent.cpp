#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UPawnMovementComponent, "/Script/Engine")

UPawnMovementComponent::UPawnMovementComponent() : UPawnMovementComponent(*FObjectInitializer::GetCurrent()) {}

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	PawnOwner = NewUpdatedComponent ? Cast<APawn>(NewUpdatedComponent->GetOwner()) : nullptr;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	APawn* Pawn = GetPawnOwner();
	return Pawn ? Pawn->ConsumeMovementInputVector() : FVector::ZeroVector;
}
