#pragma once

#include "GameFramework/SaveGame.h"
#include "Guns/GunComponentSaveData.h"

// The "SaveFile" slot: a run saved between floors.
UCLASS()
class UKRAGSaveGame : public USaveGame
{
	DECLARE_CLASS_BODY(UKRAGSaveGame, USaveGame)

public:
	void Serialize(FFieldArchive& Archive) override;

	// The floor last finished; the next level load plays this floor + 1.
	UPROPERTY()
	int32 FloorNumber = 0;
	UPROPERTY()
	FGunComponentSaveData FirstGun;
	UPROPERTY()
	FGunComponentSaveData SecondGun;
	UPROPERTY()
	int32 Score = 0;
	UPROPERTY()
	int32 Health = 0;
	UPROPERTY()
	bool bFirstGunEquipped = false;
	UPROPERTY()
	int32 TotalEnemiesKilled = 0;
	UPROPERTY()
	float TotalTimeTaken = 0.0f;
	UPROPERTY()
	TSet<FString> DiscoveredGunNames;
};
