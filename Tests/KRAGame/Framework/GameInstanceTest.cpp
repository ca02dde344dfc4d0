/*
 * Checks the high-score table and the run save kept by UKRAGGameInstance. The ranking and trimming
 * tests use a bare instance, while the fixture tests start the engine on a floor and compare the
 * state in memory with what is read back from the save slots. A run save gathers the carried
 * fields and the managers' values into one object, and the table lives in a slot of its own. The
 * instance reads that table during startup, so a test that needs a stored one must write it before
 * calling StartFloor.
 */
#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HighScoreSaveGame.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/StatManagerComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Support/GameEngineFixture.h"
#include "Support/LiveObjects.h"

#include <fstream>

namespace
{
// All entries share one name, since these tests compare scores alone.
TArray<FHighScore> Scores(std::initializer_list<int32> Values)
{
	TArray<FHighScore> Result;
	for (const int32 Value : Values)
	{
		Result.Add(FHighScore{TEXT("ABC"), Value});
	}
	return Result;
}

TArray<int32> ScoresOf(const FHighScoreSaveData& Table)
{
	TArray<int32> Result;
	for (const FHighScore& Entry : Table.HighScores)
	{
		Result.Add(Entry.Score);
	}
	return Result;
}

// Reads the slot anew on each call, so it shows what was stored and not what the instance holds. A
// missing slot and a save of another class both come back as an empty array.
TArray<int32> StoredScores()
{
	const auto* Saved = Cast<UHighScoreSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::HighScoresSlotName, 0));
	return Saved ? ScoresOf(Saved->SaveData) : TArray<int32>{};
}
} // namespace

class GameInstanceTest : public FGameEngineFixture
{
protected:
	UKRAGGameInstance* StartFloor()
	{
		// A fatal assertion needs a function returning void, so a failed start is recorded here
		// and the test carries on.
		EXPECT_TRUE(
		    StartEngine(UKRAGGameInstance::StaticClass(), ABP_KRAGGameMode::StaticClass(), TEXT("/Game/Levels/Floor")));
		return GetGameInstance<UKRAGGameInstance>();
	}
	// The player gathers its own part of the run at every save; a test that carries the state by hand sends it off.
	void LeaveWithoutPlayer() const { GetWorld()->GetFirstPlayerController()->GetPawn()->Destroy(); }
};

// One question to the table: does Score earn a place among the first NumHighScores entries when
// the table holds TableSize of them?
struct FNewHighScoreCase
{
	int32 Score;
	int32 NumHighScores;
	int32 TableSize;
	bool bExpected;
};

class IsNewHighScoreTest : public ::testing::TestWithParam<FNewHighScoreCase>
{
};

TEST_P(IsNewHighScoreTest, ComparesWithTheEntryAtThePlaceAsked)
{
	const FNewHighScoreCase& Case = GetParam();
	UKRAGGameInstance* GameInstance = NewObject<UKRAGGameInstance>();
	const TArray<FHighScore> Table = Scores({500, 400, 300, 200, 100});
	// Takes the top of the descending table, so a size of 4 holds 500 down to 200.
	for (int32 Index = 0; Index < Case.TableSize; ++Index)
	{
		GameInstance->HighScores.HighScores.Add(Table[Index]);
	}
	EXPECT_EQ(GameInstance->IsNewHighScore(Case.Score, Case.NumHighScores), Case.bExpected);
}

// A tie does not count: 100 fails against a fifth entry of 100, while 101 passes. With a free
// place, 1 is enough but 0 is not. Zero places accept no score. With -1 the entries are not
// compared, so 50 passes although the lowest entry is 100, and -5 fails even on an empty table.
INSTANTIATE_TEST_SUITE_P(Table, IsNewHighScoreTest,
                         ::testing::Values(FNewHighScoreCase{0, 5, 0, false}, FNewHighScoreCase{1, 5, 4, true},
                                           FNewHighScoreCase{100, 5, 5, false}, FNewHighScoreCase{101, 5, 5, true},
                                           FNewHighScoreCase{50, -1, 5, true}, FNewHighScoreCase{-5, -1, 0, false},
                                           FNewHighScoreCase{1000, 0, 0, false}, FNewHighScoreCase{1000, 0, 5, false},
                                           FNewHighScoreCase{450, 1, 5, false}, FNewHighScoreCase{501, 1, 5, true}));

TEST(HighScoreTableTest, TrimKeepsTheFiveHighestInDescendingOrder)
{
	UKRAGGameInstance* GameInstance = NewObject<UKRAGGameInstance>();
	GameInstance->HighScores.HighScores = Scores({10, 70, 30, 50, 20, 60, 40});
	GameInstance->TrimHighScores();
	// Seven entries shrink to five, dropping 20 and 10. The shorter table below is sorted and
	// loses nothing.
	EXPECT_EQ(ScoresOf(GameInstance->HighScores), (TArray<int32>{70, 60, 50, 40, 30}));
	GameInstance->HighScores.HighScores = Scores({5, 15, 10});
	GameInstance->TrimHighScores();
	EXPECT_EQ(ScoresOf(GameInstance->HighScores), (TArray<int32>{15, 10, 5}));
}

TEST_F(GameInstanceTest, BakedTableSeedsTheStoredTableOnce)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	// Startup alone does not seed the table; the first GetHighScores call does, and it also stores
	// the result.
	EXPECT_TRUE(GameInstance->HighScores.HighScores.IsEmpty());
	const TArray<int32> Seeded = ScoresOf(GameInstance->GetHighScores());
	EXPECT_EQ(Seeded, (TArray<int32>{5000, 2500, 2500, 1000, 1000}));
	EXPECT_EQ(StoredScores(), Seeded);

	GameInstance->HighScores.HighScores.Add(FHighScore{TEXT("NEW"), 1});
	// Five seeded entries plus the new one: a later call neither seeds again nor trims, and the
	// stored table stays as it was.
	EXPECT_EQ(GameInstance->GetHighScores().HighScores.Num(), 6);
	EXPECT_EQ(StoredScores(), Seeded);
}

TEST_F(GameInstanceTest, LiveEntriesAreKeptWhenNoTableWasStored)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	GameInstance->HighScores.HighScores = Scores({42});
	// A single live entry is enough to hold back the baked table, and asking for the scores writes
	// no slot.
	EXPECT_EQ(ScoresOf(GameInstance->GetHighScores()), (TArray<int32>{42}));
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(KRAGame::HighScoresSlotName, 0));
}

TEST_F(GameInstanceTest, StoredTableIsLoadedAndTrimmedAtInit)
{
	UHighScoreSaveGame* Stored = NewObject<UHighScoreSaveGame>();
	Stored->SaveData.HighScores = Scores({1, 7, 3, 9, 5, 8, 2});
	// Stored before the engine starts, because the table is read while the instance initialises.
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Stored, KRAGame::HighScoresSlotName, 0));
	UKRAGGameInstance* GameInstance = StartFloor();
	EXPECT_EQ(ScoresOf(GameInstance->HighScores), (TArray<int32>{9, 8, 7, 5, 3}));
	EXPECT_EQ(ScoresOf(GameInstance->GetHighScores()), (TArray<int32>{9, 8, 7, 5, 3}));
}

TEST_F(GameInstanceTest, RunSaveRoundTripsThroughItsFile)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	LeaveWithoutPlayer();
	// The gather takes the floor from the difficulty manager and the run totals from the statistics manager, as a
	// restore left them there.
	const AKRAGameGameModeBase* GameMode = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
	GameMode->GetDifficultyManager()->CurrentFloor = 7;
	GameInstance->CarriedHealth = 57.9f;
	GameInstance->CarriedScore = 4321;
	GameInstance->CarriedTotalEnemiesKilled = 17;
	GameInstance->CarriedTotalTimeTaken = 93.5f;
	// Hands the carried totals to the statistics manager, so it has to come after they are set.
	// Without it the save would gather the manager's own totals instead of 17 and 93.5.
	GameMode->GetStatManager()->ReadSaveData(GameInstance);
	GameInstance->bCarriedFirstGunEquipped = true;
	GameInstance->CarriedFirstGun.GunName = TEXT("Epic Peashooter");
	GameInstance->CarriedFirstGun.BulletTypes = {TEXT("Class /Game/Guns/BP_Bullet.BP_Bullet_C"), TEXT("None")};
	GameInstance->CarriedSecondGun.LoadedAmmo = 9;
	GameInstance->CarriedSecondGun.bAutomatic = true;
	GameInstance->CarriedDiscoveredGunNames = {TEXT("Epic Peashooter"), TEXT("Rare Blaster")};
	// True asks for the file to be written; false keeps the state in memory only.
	ASSERT_TRUE(GameInstance->SaveGame(true));
	EXPECT_TRUE(GameInstance->bHasSavedState);
	// Saving marks a state as held, but it counts as loaded only once a level has restored it.
	EXPECT_FALSE(GameInstance->bStateLoaded);

	const auto* Saved = Cast<UKRAGSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0));
	ASSERT_NE(Saved, nullptr);
	EXPECT_EQ(Saved->FloorNumber, 7);
	// Health is carried as a float and saved as whole points, so 57.9 is cut to 57.
	EXPECT_EQ(Saved->Health, 57);
	EXPECT_EQ(Saved->Score, 4321);
	EXPECT_EQ(Saved->TotalEnemiesKilled, 17);
	EXPECT_FLOAT_EQ(Saved->TotalTimeTaken, 93.5f);
	EXPECT_TRUE(Saved->bFirstGunEquipped);
	EXPECT_EQ(Saved->FirstGun.GunName, FString("Epic Peashooter"));
	EXPECT_EQ(Saved->FirstGun.BulletTypes, GameInstance->CarriedFirstGun.BulletTypes);
	EXPECT_EQ(Saved->SecondGun.LoadedAmmo, 9);
	EXPECT_TRUE(Saved->SecondGun.bAutomatic);
	EXPECT_EQ(Saved->DiscoveredGunNames.Array(), GameInstance->CarriedDiscoveredGunNames.Array());
}

TEST_F(GameInstanceTest, RunSaveKeepsWholePointsAndALivingPlayerAlive)
{
	struct FCase
	{
		float CarriedHealth;
		int32 SavedHealth;
	};
	// The fraction is cut towards zero, so -3.5 becomes -3 and not -4. A positive value below one
	// point is raised to 1, because cutting 0.5 to 0 would turn a living player into a dead one on
	// restore.
	const FCase Cases[] = {{57.9f, 57}, {1.0f, 1}, {0.5f, 1}, {0.001f, 1}, {0.0f, 0}, {-3.5f, -3}};
	UKRAGGameInstance* GameInstance = StartFloor();
	LeaveWithoutPlayer();
	for (const FCase& Case : Cases)
	{
		GameInstance->CarriedHealth = Case.CarriedHealth;
		ASSERT_TRUE(GameInstance->SaveGame(true));
		const auto* Saved = Cast<UKRAGSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0));
		ASSERT_NE(Saved, nullptr);
		EXPECT_EQ(Saved->Health, Case.SavedHealth) << "carried " << Case.CarriedHealth;
	}
}

TEST_F(GameInstanceTest, FailedRunSaveWriteIsReported)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	// A plain file cannot contain a directory, so any save path that leads through it must fail to
	// open.
	const std::filesystem::path Blocker = SavedDirectory.GetPath() / "NotADirectory";
	std::ofstream(Blocker) << "a file where the saved-data directory would be";
	FPaths::SetProjectSavedDir(FString((Blocker / "Saved").string()));
	EXPECT_FALSE(GameInstance->SaveGame(true));
	// The state held in memory survives the failed write, and the memory-only save below succeeds
	// because it needs no file.
	EXPECT_TRUE(GameInstance->bHasSavedState);
	EXPECT_TRUE(GameInstance->SaveGame(false));
}

TEST_F(GameInstanceTest, DeleteSaveDataClearsBothFlagsEvenWithoutASave)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	// Set by hand with no file in the slot, so clearing the flags cannot depend on there being
	// something to delete.
	GameInstance->bHasSavedState = true;
	GameInstance->bStateLoaded = true;
	GameInstance->DeleteSaveData();
	EXPECT_FALSE(GameInstance->bHasSavedState);
	EXPECT_FALSE(GameInstance->bStateLoaded);
}

TEST_F(GameInstanceTest, DeleteSaveDataDeletesTheRunSaveAlone)
{
	UKRAGGameInstance* GameInstance = StartFloor();
	GameInstance->SetHighScores(Scores({300}));
	ASSERT_TRUE(GameInstance->SaveGame(true));
	ASSERT_TRUE(UGameplayStatics::DoesSaveGameExist(KRAGame::SaveFileSlotName, 0));
	GameInstance->DeleteSaveData();
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(KRAGame::SaveFileSlotName, 0));
	// The table has its own slot, so it outlives the end of a run.
	EXPECT_EQ(StoredScores(), (TArray<int32>{300}));
}

TEST_F(GameInstanceTest, SaveOfAnotherClassInTheTableSlotIsNoTableAndIsFreed)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObject<UKRAGSaveGame>(), KRAGame::HighScoresSlotName, 0));
	// Counted after the slot is written, so the save object made for it does not look like a leak
	// from the load.
	const int32 Before = CountLiveObjectsOf(UKRAGSaveGame::StaticClass());
	UKRAGGameInstance* GameInstance = StartFloor();
	// Gives the rejected object a frame in which to be freed before the count is taken.
	RunFrames(1);
	EXPECT_TRUE(GameInstance->HighScores.HighScores.IsEmpty());
	EXPECT_EQ(CountLiveObjectsOf(UKRAGSaveGame::StaticClass()), Before);
}
