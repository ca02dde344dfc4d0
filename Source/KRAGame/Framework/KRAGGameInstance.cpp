/*
 * Keeps the run state and the high-score table in memory across levels and writes both to save
 * slots. A run is saved by broadcasting OnSaving, on which the bound carriers store their part,
 * and then copying the Carried fields into a save object. The table is sorted and cut to five
 * entries whenever it is loaded or replaced, and IsNewHighScore relies on that order.
 */
#include "Framework/KRAGGameInstance.h"

#include "Engine/World.h"
#include "Framework/HighScoreSaveGame.h"
#include "Framework/HighScoresDataAsset.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/KRAGameGameModeBase.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(UKRAGGameInstance, KRAGAME_PACKAGE)

namespace
{
constexpr int32 MaxHighScores = 5;
}

UKRAGGameInstance* UKRAGGameInstance::Get(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? Cast<UKRAGGameInstance>(World->GetGameInstance()) : nullptr;
}

void UKRAGGameInstance::Init()
{
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(KRAGame::HighScoresSlotName, 0);
	if (const UHighScoreSaveGame* Saved = Cast<UHighScoreSaveGame>(Loaded))
	{
		// The table is copied out, so the save object can be discarded below.
		HighScores = Saved->SaveData;
		TrimHighScores();
	}
	// A save of another class is no table, and nothing else will ever hold it.
	if (Loaded)
	{
		Loaded->MarkPendingKill();
	}
}

void UKRAGGameInstance::DeleteSaveData()
{
	UGameplayStatics::DeleteGameInSlot(KRAGame::SaveFileSlotName, 0);
	bHasSavedState = false;
	// The Carried fields keep their values; clearing this flag stops BindRunStateCarrier from
	// restoring a new carrier out of them.
	bStateLoaded = false;
}

void UKRAGGameInstance::TakeNextLoadFromFile()
{
	bLoadFromFile = true;
}

const FHighScoreSaveData& UKRAGGameInstance::GetHighScores()
{
	// Seeding only an empty table keeps a player's entry even when an earlier write of the table failed.
	const bool bNeedsSeed =
	    HighScores.HighScores.IsEmpty() && !UGameplayStatics::DoesSaveGameExist(KRAGame::HighScoresSlotName, 0);
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (bNeedsSeed && GameMode && GameMode->BakedHighScores)
	{
		// SetHighScores sorts, trims and also writes the slot; once that write succeeds the slot
		// exists and later calls do not seed again.
		SetHighScores(GameMode->BakedHighScores->HighScores);
	}
	return HighScores;
}

// Compares the score with the last of the first NumHighScores places. With 90, 70 and 50 stored
// and a count of 3, a score of 50 is refused, as a tie does not enter, and 51 is accepted. A
// negative count accepts a positive score.
bool UKRAGGameInstance::IsNewHighScore(int32 InScore, int32 NumHighScores) const
{
	if (InScore <= 0 || NumHighScores == 0)
	{
		return false;
	}
	if (NumHighScores < 0 || HighScores.HighScores.Num() < NumHighScores)
	{
		return true;
	}
	return InScore > HighScores.HighScores[NumHighScores - 1].Score;
}

bool UKRAGGameInstance::SaveGame(bool bWriteFile)
{
	// Must come before WriteRunSave, which copies what the carriers store here.
	OnSaving.Broadcast(this);
	const bool bWritten = !bWriteFile || WriteRunSave();
	// Set even when the write failed, as the state is still carried in memory.
	bHasSavedState = true;
	bStateLoaded = false;
	return bWritten;
}

bool UKRAGGameInstance::WriteRunSave() const
{
	UKRAGSaveGame* Save = Cast<UKRAGSaveGame>(UGameplayStatics::CreateSaveGameObject(UKRAGSaveGame::StaticClass()));
	if (!Save)
	{
		return false;
	}
	Save->FloorNumber = CarriedFloorNumber;
	Save->FirstGun = CarriedFirstGun;
	Save->SecondGun = CarriedSecondGun;
	Save->Score = CarriedScore;
	// The record keeps whole points: a living player below one point would come back alive with none.
	Save->Health =
	    CarriedHealth > 0.0f ? FMath::Max(1, FMath::TruncToInt(CarriedHealth)) : FMath::TruncToInt(CarriedHealth);
	Save->bFirstGunEquipped = bCarriedFirstGunEquipped;
	Save->TotalEnemiesKilled = CarriedTotalEnemiesKilled;
	Save->TotalTimeTaken = CarriedTotalTimeTaken;
	Save->DiscoveredGunNames = CarriedDiscoveredGunNames;
	const bool bSaved = UGameplayStatics::SaveGameToSlot(Save, KRAGame::SaveFileSlotName, 0);
	Save->MarkPendingKill();
	return bSaved;
}

void UKRAGGameInstance::SetHighScores(const TArray<FHighScore>& NewHighScores)
{
	HighScores.HighScores = NewHighScores;
	// Trimmed before the copy below, so the slot gets the same entries as the live table.
	TrimHighScores();
	if (UHighScoreSaveGame* Save =
	        Cast<UHighScoreSaveGame>(UGameplayStatics::CreateSaveGameObject(UHighScoreSaveGame::StaticClass())))
	{
		Save->SaveData = HighScores;
		UGameplayStatics::SaveGameToSlot(Save, KRAGame::HighScoresSlotName, 0);
		Save->MarkPendingKill();
	}
}

void UKRAGGameInstance::TrimHighScores()
{
	HighScores.HighScores.Sort([](const FHighScore& Left, const FHighScore& Right)
	                           { return Left.Score > Right.Score; });
	if (HighScores.HighScores.Num() > MaxHighScores)
	{
		HighScores.HighScores.SetNum(MaxHighScores);
	}
}
