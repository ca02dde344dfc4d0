/*
 * Keeps the current floor and carries it across levels through the game instance: ReadSaveData
 * takes the number over and WriteSaveData hands it back. An expired game instance leaves both
 * sides unchanged.
 */
#include "Framework/DifficultyManagerComponent.h"

#include "Framework/DifficultyDataAsset.h"
#include "Framework/KRAGGameInstance.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UDifficultyManagerComponent, KRAGAME_PACKAGE)

void UDifficultyManagerComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Bound before the game mode broadcasts the restore, so the carried floor is in place before it is raised.
	UKRAGGameInstance::BindRunStateCarrier(*this);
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
	// The first advance of a fresh run turns -1 into 0. At the largest int32 the floor stays,
	// since incrementing would overflow.
	if (CurrentFloor < MAX_int32)
	{
		++CurrentFloor;
	}
}

void UDifficultyManagerComponent::SetCurrentFloor_BP(int32 Value)
{
	// Negative values are ignored, so this setter cannot bring back the -1 that stands before the
	// first floor.
	if (Value >= 0)
	{
		CurrentFloor = Value;
	}
}
