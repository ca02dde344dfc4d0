#include "Kismet/GameplayStatics.h"

#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/SaveGameSystem.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SaveGame.h"
#include "GameFramework/WorldSettings.h"

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine")

namespace
{
UWorld* WorldOf(const UObject* WorldContextObject)
{
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
} // namespace

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World && PlayerIndex == 0 ? World->GetFirstPlayerController() : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->GetPawn() : nullptr;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool, FString)
{
	if (GEngine && WorldOf(WorldContextObject))
	{
		GEngine->RequestTravel(LevelName.ToString());
	}
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetMapName() : FString();
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	APlayerController* Controller = GetPlayerController(WorldContextObject, 0);
	return Controller && Controller->SetPause(bPaused);
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World && World->IsPaused();
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	const UWorld* World = WorldOf(WorldContextObject);
	if (AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr)
	{
		Settings->SetTimeDilation(TimeDilation);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetEffectiveTimeDilation() : 1.0f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.0f;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
										   TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World || !ActorClass)
	{
		return;
	}
	OutActors = World->GetAllActors().FilterByPredicate([&ActorClass](const AActor* Actor)
														 { return Actor->IsA(ActorClass.Get()) && !Actor->IsActorBeingDestroyed(); });
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	TArray<AActor*> Actors;
	GetAllActorsOfClass(WorldContextObject, ActorClass, Actors);
	return Actors.IsEmpty() ? nullptr : Actors[0];
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	return SaveGameClass && !SaveGameClass->HasAnyClassFlags(CLASS_Abstract)
			   ? NewObject<USaveGame>(GetTransientPackage(), SaveGameClass.Get())
			   : nullptr;
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::SaveGame(SaveGameObject, SlotName, UserIndex);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::LoadGame(SlotName, UserIndex);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::DoesSaveGameExist(SlotName, UserIndex);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::DeleteGame(SlotName, UserIndex);
}
