/*
 * Links a controller and a pawn in both directions, and undoes the old link on either side before
 * making a new one.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(AController, "/Script/Engine")

AController::AController() : AController(*FObjectInitializer::GetCurrent()) {}

AController::AController(const FObjectInitializer& Initializer) : Super(Initializer) {}

void AController::Possess(APawn* InPawn)
{
	if (!IsValid(InPawn) || InPawn == GetPawn())
	{
		return;
	}
	if (GetPawn())
	{
		UnPossess();
	}
	if (AController* PreviousController = InPawn->GetController())
	{
		PreviousController->UnPossess();
	}
	OnPossess(InPawn);
}

void AController::UnPossess()
{
	if (GetPawn())
	{
		OnUnPossess();
	}
}

void AController::OnPossess(APawn* InPawn)
{
	Pawn = InPawn;
	InPawn->PossessedBy(this);
}

void AController::OnUnPossess()
{
	APawn* OldPawn = GetPawn();
	// Cleared before the pawn is told, so GetPawn() already gives null while UnPossessed() runs.
	Pawn = nullptr;
	OldPawn->UnPossessed();
}
