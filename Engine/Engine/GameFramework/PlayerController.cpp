#include "GameFramework/PlayerController.h"

#include "Engine/GameEngine.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

APlayerController::APlayerController() : APlayerController(*FObjectInitializer::GetCurrent())
{
}

APlayerController::APlayerController(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

bool APlayerController::SetPause(bool bPause)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	World->SetPaused(bPause);
	return true;
}

bool APlayerController::IsPaused() const
{
	const UWorld* World = GetWorld();
	return World && World->IsPaused();
}

void APlayerController::RestartLevel()
{
	if (GEngine && GetWorld())
	{
		GEngine->RequestTravel(GetWorld()->GetPackageName());
	}
}
