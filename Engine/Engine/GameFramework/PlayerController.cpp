#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/WidgetInputHooks.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

APlayerController::APlayerController() : APlayerController(*FObjectInitializer::GetCurrent()) {}

APlayerController::APlayerController(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bTickEvenWhenPaused = true;
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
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

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	InputMode = InData.GetState();
	FWidgetInputHooks::FocusWidget.ExecuteIfBound(this, InData.GetWidgetToFocus());
}

bool APlayerController::RouteKeyThroughWidgets(const FKey& Key, EInputEvent Event)
{
	const bool bHandledByWidgets =
	    FWidgetInputHooks::RouteKey.IsBound() && FWidgetInputHooks::RouteKey.Execute(this, Key, Event);
	return !bHandledByWidgets && InputMode.Mode != EInputMode::UIOnly;
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	SpawnPlayerCameraManager();
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	Super::Destroyed();
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	if (!World || !PlayerCameraManagerClass)
	{
		return;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Owner = this;
	SpawnParameters.OverrideLevel = GetLevel();
	PlayerCameraManager =
	    World->SpawnActor<APlayerCameraManager>(PlayerCameraManagerClass.Get(), GetActorTransform(), SpawnParameters);
	if (PlayerCameraManager)
	{
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::ClientStartCameraShake(TSubclassOf<UCameraShake> Shake, float Scale,
                                               ECameraAnimPlaySpace::Type PlaySpace, FRotator UserPlaySpaceRot)
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->StartCameraShake(Shake, Scale, PlaySpace, UserPlaySpaceRot);
	}
}

void APlayerController::ClientStopCameraShake(TSubclassOf<UCameraShake> Shake, bool bImmediately)
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->StopAllInstancesOfCameraShake(Shake, bImmediately);
	}
}
