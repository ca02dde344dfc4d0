#pragma once

#include "Engine/GameInstance.h"
#include "Framework/HighScore.h"
#include "Guns/GunComponentSaveData.h"

class UKRAGGameInstance;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnRunStateEvent, TWeakObjectPtr<UKRAGGameInstance>);

// Carries a run from floor to floor, saves it between floors and keeps the high-score table.
UCLASS()
class UKRAGGameInstance : public UGameInstance
{
	DECLARE_CLASS_BODY(UKRAGGameInstance, UGameInstance)

public:
	void Init() override;

	// The game instance of the object's world, when it is of this class.
	static UKRAGGameInstance* Get(const UObject* WorldContextObject);

	// Binds an object that carries part of the run state to the saves and restores of its world's game instance, and
	// restores it at once when the level's state was restored before it could listen.
	template <typename T> static void BindRunStateCarrier(T& Carrier)
	{
		UKRAGGameInstance* GameInstance = Get(&Carrier);
		if (!GameInstance)
		{
			return;
		}
		GameInstance->OnSaving.AddUObject(&Carrier, &T::WriteSaveData);
		GameInstance->OnLoaded.AddUObject(&Carrier, &T::ReadSaveData);
		if (GameInstance->bStateLoaded)
		{
			Carrier.ReadSaveData(GameInstance);
		}
	}

	// Deletes the run save and forgets the carried state.
	UFUNCTION(BlueprintCallable)
	void DeleteSaveData();

	// Marks the next level load as one that reads the run save first.
	UFUNCTION(BlueprintCallable)
	void TakeNextLoadFromFile();

	UFUNCTION(BlueprintPure)
	bool SplashScreenShown() const { return bSplashScreenShown; }

	// The live table; seeded once from the game mode's baked table on a machine that has none.
	UFUNCTION(BlueprintCallable)
	const FHighScoreSaveData& GetHighScores();

	UFUNCTION(BlueprintPure)
	bool IsNewHighScore(int32 InScore, int32 NumHighScores) const;

	// Gathers the run state and, with bWriteFile, writes the run save; false when that write failed.
	bool SaveGame(bool bWriteFile);
	void SetHighScores(const TArray<FHighScore>& NewHighScores);
	void TrimHighScores();

	int32 CarriedFloorNumber = 0;
	FGunComponentSaveData CarriedFirstGun;
	FGunComponentSaveData CarriedSecondGun;
	int32 CarriedScore = 0;
	float CarriedHealth = 0.0f;
	bool bCarriedFirstGunEquipped = false;
	int32 CarriedTotalEnemiesKilled = 0;
	float CarriedTotalTimeTaken = 0.0f;
	TSet<FString> CarriedDiscoveredGunNames;

	bool bHasSavedState = false;
	bool bStateLoaded = false;
	bool bLoadFromFile = false;
	bool bSplashScreenShown = false;

	FHighScoreSaveData HighScores;

	FOnRunStateEvent OnSaving;
	FOnRunStateEvent OnLoaded;

private:
	bool WriteRunSave() const;
};
