#include "Framework/DifficultyManagerComponent.h"

#include "Engine/World.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/KRAGGameInstance.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UDifficultyManagerComponent, KRAGAME_PACKAGE)

void UDifficultyManagerComponent::PostInitProperties()
{
	Super::PostInitProperties();
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Bound before the game mode broadcasts the restore, so the carried floor is in place before it is raised.
	UKRAGGameInstance* GameInstance = Cast<UKRAGGameInstance>(World->GetGameInstance());
	if (!GameInstance)
	{
		return;
	}
	GameInstance->OnSaving.AddUObject(this, &UDifficultyManagerComponent::WriteSaveData);
	GameInstance->OnLoaded.AddUObject(this, &UDifficultyManagerComponent::ReadSaveData);
	if (GameInstance->bStateLoaded)
	{
		ReadSaveData(GameInstance);
	}
}

void UDifficultyManagerComponent::SetDifficultyDataAsset(UDifficultyDataAsset* DataAsset)
{
	DifficultyDataAsset = DataAsset;
}

void UDifficultyManagerComponent::ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	if (const UKRAGGameInstance* Instance = GameInstance.Get())
	{
		CurrentFloor = Instance->CarriedFloorNumber;
	}
}

void UDifficultyManagerComponent::WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	if (UKRAGGameInstance* Instance = GameInstance.Get())
	{
		Instance->CarriedFloorNumber = CurrentFloor;
	}
}

void UDifficultyManagerComponent::AdvanceFloor()
{
	if (CurrentFloor < MAX_int32)
	{
		++CurrentFloor;
	}
}

void UDifficultyManagerComponent::SetCurrentFloor_BP(int32 Value)
{
	if (Value >= 0)
	{
		CurrentFloor = Value;
	}
}
