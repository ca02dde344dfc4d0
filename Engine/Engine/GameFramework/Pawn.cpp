#include "GameFramework/Pawn.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine")

APawn::APawn() : APawn(*FObjectInitializer::GetCurrent()) {}

APawn::APawn(const FObjectInitializer& Initializer) : Super(Initializer) {}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

FRotator APawn::GetControlRotation() const
{
	const AController* Owner = GetController();
	return Owner ? Owner->GetControlRotation() : FRotator::ZeroRotator;
}

bool APawn::IsPlayerControlled() const
{
	const AController* Owner = GetController();
	return Owner && Owner->IsLocalPlayerController();
}

FVector APawn::GetPawnViewLocation() const
{
	return GetActorLocation() + FVector(0.0f, 0.0f, BaseEyeHeight);
}

FRotator APawn::GetViewRotation() const
{
	return GetController() ? GetControlRotation() : GetActorRotation();
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	if (GetController() || !AIControllerClass || !World)
	{
		return;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Instigator = this;
	SpawnParameters.OverrideLevel = GetLevel();
	if (AController* NewController =
	        World->SpawnActor<AController>(AIControllerClass, GetActorLocation(), GetActorRotation(), SpawnParameters))
	{
		NewController->Possess(this);
	}
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool)
{
	// Nothing here ignores move input yet, so forcing it changes nothing.
	if (ScaleValue != 0.0f && !WorldDirection.IsZero())
	{
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::RecalculateBaseEyeHeight()
{
	BaseEyeHeight = GetClass()->GetDefaultObject<APawn>()->BaseEyeHeight;
}
