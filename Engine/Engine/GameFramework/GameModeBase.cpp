/*
 * Brings a player into the level and starts play. Login() spawns the controller and hands it to
 * PostLogin(), which calls RestartPlayer() to find a start, spawn a pawn there and possess it.
 * StartPlay() is a separate entry that begins play for the world.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")

AGameModeBase::AGameModeBase() : AGameModeBase(*FObjectInitializer::GetCurrent()) {}

AGameModeBase::AGameModeBase(const FObjectInitializer& Initializer) : Super(Initializer)
{
	DefaultPawnClass = APawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::StartPlay()
{
	// Set first, so code run by the world's BeginPlay() already sees HasMatchStarted() as true.
	bMatchStarted = true;
	if (UWorld* World = GetWorld())
	{
		World->BeginPlay();
	}
}

APlayerController* AGameModeBase::Login()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	APlayerController* NewPlayer = World->SpawnActor<APlayerController>(PlayerControllerClass);
	if (NewPlayer)
	{
		PostLogin(NewPlayer);
	}
	return NewPlayer;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	RestartPlayer(NewPlayer);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer)
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	if (StartSpot)
	{
		// Only the yaw is taken, so a start with pitch 10 and yaw 90 gives a level view facing 90.
		NewPlayer->SetControlRotation(FRotator(0.0f, StartSpot->GetActorRotation().Yaw, 0.0f));
	}
	if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot))
	{
		NewPlayer->Possess(NewPawn);
	}
}

AActor* AGameModeBase::FindPlayerStart(AController*)
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	for (AActor* Actor : World->GetAllActors())
	{
		// The first start in the world's actor order is used, whichever player asks; with none,
		// the pawn is spawned at the identity transform.
		if (Actor->IsA<APlayerStart>())
		{
			return Actor;
		}
	}
	return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	if (!World || !DefaultPawnClass)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParameters;
	// On a restart this is the pawn the controller still has; on a first login it is null.
	SpawnParameters.Instigator = NewPlayer ? NewPlayer->GetPawn() : nullptr;
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	const FTransform StartTransform =
	    StartSpot ? FTransform(FRotator(0.0f, StartSpot->GetActorRotation().Yaw, 0.0f), StartSpot->GetActorLocation())
	              : FTransform::Identity;
	return World->SpawnActor<APawn>(DefaultPawnClass, StartTransform, SpawnParameters);
}
