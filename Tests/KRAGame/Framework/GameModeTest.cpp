/*
 * Checks what the game mode sets up on each level: the floor number, the restored run, the
 * managers, the music and the lights. Run state travels from SaveGame or from the run-save slot
 * into the instance's carried fields, and the next level load restores it and places the player
 * one floor deeper. Tests of that path start a floor, prepare memory or the slot, reload, and then
 * ask the new level. The game instance lives on across reloads while the game mode is replaced, so
 * anything reached through the game mode must be fetched again after a reload.
 */
#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HighScoreSaveGame.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/MusicPlayerComponent.h"
#include "Framework/MusicPlaylistAsset.h"
#include "Framework/RandomUtils.h"
#include "Framework/StatManagerComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Support/GameEngineFixture.h"
#include "Support/LiveObjects.h"

#include <fstream>

class FDifficultyManagerTestAccess
{
public:
	static void SetCurrentFloor(UDifficultyManagerComponent& Manager, int32 Value)
	{
		Manager.SetCurrentFloor_BP(Value);
	}
};

namespace
{
// Counts the restore broadcasts from before the first level loads.
class URestoreCountingGameInstance : public UKRAGGameInstance
{
	DECLARE_CLASS_BODY(URestoreCountingGameInstance, UKRAGGameInstance)

public:
	void Init() override
	{
		Super::Init();
		// The subscription sits on the instance itself, so the count adds up over level reloads.
		OnLoaded.AddLambda([this](TWeakObjectPtr<UKRAGGameInstance>) { ++NumRestores; });
	}

	int32 NumRestores = 0;
};
IMPLEMENT_CLASS(URestoreCountingGameInstance, "/Script/KRAGameTests")

// Notes the light colour as the actors of a level see it when they begin play.
class ALightReadingGameMode : public ABP_KRAGGameMode
{
	DECLARE_CLASS_BODY(ALightReadingGameMode, ABP_KRAGGameMode)

public:
	void BeginPlay() override
	{
		Super::BeginPlay();
		LightColorHSVAtBeginPlay = GetLevelLightColorHSV();
	}

	// No drawn colour can be negative, so a BeginPlay that never ran would fail the comparison.
	FLinearColor LightColorHSVAtBeginPlay = FLinearColor(-1.0f, -1.0f, -1.0f, -1.0f);
};
IMPLEMENT_CLASS(ALightReadingGameMode, "/Script/KRAGameTests")

// A run save in which every field differs from its default.
UKRAGSaveGame* MakeRunSave(int32 FloorNumber)
{
	UKRAGSaveGame* Save = NewObject<UKRAGSaveGame>();
	Save->FloorNumber = FloorNumber;
	Save->FirstGun.GunName = TEXT("Epic Peashooter");
	Save->FirstGun.LoadedAmmo = 4;
	Save->SecondGun.GunName = TEXT("Rare Blaster");
	Save->SecondGun.ModifierTypes = {TEXT("None")};
	Save->Score = 1234;
	Save->Health = 57;
	Save->bFirstGunEquipped = true;
	Save->TotalEnemiesKilled = 17;
	Save->TotalTimeTaken = 93.5f;
	Save->DiscoveredGunNames.Add(TEXT("Rare Peashooter"));
	return Save;
}
} // namespace

class GameModeTest : public FGameEngineFixture
{
protected:
	// A failed assertion in here leaves only this helper, not the test that called it.
	void StartFloor(UClass* GameInstanceClass = URestoreCountingGameInstance::StaticClass(),
	                UClass* GameModeClass = ABP_KRAGGameMode::StaticClass())
	{
		ASSERT_TRUE(StartEngine(GameInstanceClass, GameModeClass, TEXT("/Game/Levels/Floor")));
	}

	// Asks the world each time, because a pointer kept over a reload would refer to the old
	// level's game mode.
	AKRAGameGameModeBase* GetGameMode() const { return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>(); }
	int32 GetFloor() const { return GetGameMode()->GetDifficultyManager()->GetCurrentFloor(); }
	// Fits only tests that start with the counting instance class; the test with a plain engine
	// instance reads the floor alone.
	URestoreCountingGameInstance* GetKRAGGameInstance() const
	{
		return GetGameInstance<URestoreCountingGameInstance>();
	}
	int32 GetNumRestores() const { return GetKRAGGameInstance()->NumRestores; }

	void WriteRunSave(int32 FloorNumber)
	{
		ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeRunSave(FloorNumber), KRAGame::SaveFileSlotName, 0));
	}

	// Bypasses the save system, so the slot can hold text that no proper save would produce.
	void WriteRunSaveFile(const std::string& Text)
	{
		// Opening a stream does not create directories, and no earlier save may have made this
		// one.
		std::filesystem::create_directories(SavedDirectory.SaveGamePath("SaveFile").parent_path());
		// The temporary stream closes at the end of the statement, so the text is on disk before a
		// load reads it.
		std::ofstream(SavedDirectory.SaveGamePath("SaveFile")) << Text;
	}

	// Continue from the menu: the next level load reads the run save first.
	void ContinueFromFile()
	{
		// Has to come before the reload, since the request is read and cleared while the level
		// loads.
		GetKRAGGameInstance()->TakeNextLoadFromFile();
		ReloadLevel();
	}
};

TEST_F(GameModeTest, FreshRunStartsOnFloorZeroWithoutARestore)
{
	StartFloor();
	EXPECT_EQ(GetFloor(), 0);
	EXPECT_EQ(GetNumRestores(), 0);
	EXPECT_FALSE(GetKRAGGameInstance()->bStateLoaded);
	EXPECT_EQ(GetWorld()->GetAuthGameMode()->GetClass()->GetName(), FString("BP_KRAGGameMode_C"));
}

TEST_F(GameModeTest, LevelHasItsManagersAndPlaysItsPlaylist)
{
	StartFloor();
	const AKRAGameGameModeBase* GameMode = GetGameMode();
	const UObject* Managers[] = {GameMode->GetDifficultyManager(), GameMode->GetGunGenManager(),
	                             GameMode->GetStatManager(), GameMode->GetMusicPlayer()};
	const TCHAR* Names[] = {TEXT("DifficultyManager"), TEXT("GunGenManager"), TEXT("StatManager"), TEXT("MusicPlayer")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		ASSERT_NE(Managers[Index], nullptr) << Names[Index];
		// The object names are part of what is checked: each manager must be a subobject of the
		// game mode under its fixed name.
		EXPECT_EQ(Managers[Index]->GetFName(), FName(Names[Index]));
		EXPECT_EQ(Managers[Index]->GetOuter(), GameMode);
	}
	const UMusicPlayerComponent* Music = GameMode->GetMusicPlayer();
	EXPECT_EQ(GameMode->GetRootComponent(), Music);
	ASSERT_NE(Music->MusicPlaylist, nullptr);
	const TArray<TObjectPtr<USoundBase>>& Tracks = Music->MusicPlaylist->MusicTracks;
	EXPECT_GE(Tracks.Num(), 3);
	// Guards the lookup below, which uses the current index on the track list.
	ASSERT_TRUE(Tracks.IsValidIndex(Music->CurrentTrackIndex));
	EXPECT_TRUE(Music->IsPlaying());
	EXPECT_EQ(Music->Sound, Tracks[Music->CurrentTrackIndex]);
}

TEST_F(GameModeTest, CarriedFloorArrivesOneFloorDeeper)
{
	StartFloor();
	for (int32 ExpectedFloor = 1; ExpectedFloor <= 3; ++ExpectedFloor)
	{
		// Floor 0 is saved and the reload arrives on 1, then 1 leads to 2 and 2 to 3. The carried
		// number stays at the floor that was left, one behind the current one.
		GetKRAGGameInstance()->SaveGame(false);
		ReloadLevel();
		EXPECT_EQ(GetFloor(), ExpectedFloor);
		EXPECT_EQ(GetKRAGGameInstance()->CarriedFloorNumber, ExpectedFloor - 1);
		EXPECT_TRUE(GetKRAGGameInstance()->bStateLoaded);
	}
	// One restore for each reload and none for the first level.
	EXPECT_EQ(GetNumRestores(), 3);
}

TEST_F(GameModeTest, SavedRunIsLoadedIntoTheCarriedStateAndItsSlotDeleted)
{
	StartFloor();
	WriteRunSave(5);
	ContinueFromFile();
	const UKRAGGameInstance* GameInstance = GetKRAGGameInstance();
	// The save names floor 5, the one that was left, so the run continues on 6 while the carried
	// number remains 5.
	EXPECT_EQ(GetFloor(), 6);
	EXPECT_EQ(GameInstance->CarriedFloorNumber, 5);
	EXPECT_EQ(GameInstance->CarriedFirstGun.GunName, FString("Epic Peashooter"));
	EXPECT_EQ(GameInstance->CarriedFirstGun.LoadedAmmo, 4);
	EXPECT_EQ(GameInstance->CarriedSecondGun.GunName, FString("Rare Blaster"));
	EXPECT_EQ(GameInstance->CarriedSecondGun.ModifierTypes, TArray<FString>{TEXT("None")});
	EXPECT_EQ(GameInstance->CarriedScore, 1234);
	EXPECT_FLOAT_EQ(GameInstance->CarriedHealth, 57.0f);
	EXPECT_TRUE(GameInstance->bCarriedFirstGunEquipped);
	EXPECT_EQ(GameInstance->CarriedTotalEnemiesKilled, 17);
	EXPECT_FLOAT_EQ(GameInstance->CarriedTotalTimeTaken, 93.5f);
	EXPECT_EQ(GameInstance->CarriedDiscoveredGunNames.Array(), TArray<FString>{TEXT("Rare Peashooter")});
	EXPECT_TRUE(GameInstance->bStateLoaded);
	EXPECT_FALSE(GameInstance->bLoadFromFile);
	// The slot is used up by loading, so the same save cannot be continued a second time.
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(KRAGame::SaveFileSlotName, 0));
	EXPECT_EQ(GetNumRestores(), 1);
}

struct FUnreadableRunSaveCase
{
	const char* Name;
	// The run reached the floor after a restored run save, so bStateLoaded is still set when the next save fails.
	bool bAfterARestoredRun;
	// The slot holds the high-score table instead of a file cut short.
	bool bHighScoresInTheSlot;
};

const FUnreadableRunSaveCase UnreadableRunSaveCases[] = {
    {"CutShort", false, false},
    {"CutShortAfterARestoredRun", true, false},
    {"HighScoresInTheSlotAfterARestoredRun", true, true},
};

class UnreadableRunSaveTest : public GameModeTest, public ::testing::WithParamInterface<FUnreadableRunSaveCase>
{
};

TEST_P(UnreadableRunSaveTest, WithNothingCarriedStartsAFreshRun)
{
	const FUnreadableRunSaveCase& Case = GetParam();
	StartFloor();
	int32 ExpectedRestores = 0;
	if (Case.bAfterARestoredRun)
	{
		WriteRunSave(5);
		ContinueFromFile();
		ASSERT_EQ(GetFloor(), 6);
		ASSERT_TRUE(GetKRAGGameInstance()->bStateLoaded);
		// No state is waiting in memory, so the failed load below has nothing to fall back on and
		// must start afresh.
		ASSERT_FALSE(GetKRAGGameInstance()->bHasSavedState);
		ExpectedRestores = 1;
	}
	if (Case.bHighScoresInTheSlot)
	{
		ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObject<UHighScoreSaveGame>(), KRAGame::SaveFileSlotName, 0));
	}
	else
	{
		// Valid up to the middle of a key, as if writing had stopped there, so the text cannot be
		// parsed.
		WriteRunSaveFile(R"({"SaveGameClass": "/Script/KRAGame.KRAGSaveGame", "Prop)");
	}
	ContinueFromFile();
	EXPECT_EQ(GetFloor(), 0);
	// A fresh run broadcasts no restore, so the count stays at what the earlier continue left.
	EXPECT_EQ(GetNumRestores(), ExpectedRestores);
	// In the cases after a restored run this flag was still set, and leaving it so would make the
	// fresh run look like a restored one.
	EXPECT_FALSE(GetKRAGGameInstance()->bStateLoaded);
	EXPECT_FALSE(GetKRAGGameInstance()->bLoadFromFile);
	// A file that cannot be used is removed as well, so it does not come up again at the next
	// continue.
	EXPECT_FALSE(std::filesystem::exists(SavedDirectory.SaveGamePath("SaveFile")));
}

// The case name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Framework, UnreadableRunSaveTest, ::testing::ValuesIn(UnreadableRunSaveCases),
                         [](const ::testing::TestParamInfo<FUnreadableRunSaveCase>& Info) { return Info.param.Name; });

TEST_F(GameModeTest, SaveOfAnotherClassInTheRunSlotIsFreed)
{
	StartFloor();
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObject<UHighScoreSaveGame>(), KRAGame::SaveFileSlotName, 0));
	// Lets the save object made for the slot settle before the baseline is counted.
	RunFrames(1);
	const int32 Before = CountLiveObjectsOf(UHighScoreSaveGame::StaticClass());
	ContinueFromFile();
	RunFrames(1);
	// Loading creates an object of the wrong class; an unchanged count shows that it was let go
	// after being rejected.
	EXPECT_EQ(CountLiveObjectsOf(UHighScoreSaveGame::StaticClass()), Before);
}

TEST_F(GameModeTest, DeepestFloorARunSaveCanNameIsNotPassed)
{
	StartFloor();
	WriteRunSave(MAX_int32);
	ContinueFromFile();
	// One floor deeper would overflow the integer, so the floor stays at the maximum.
	EXPECT_EQ(GetFloor(), MAX_int32);
	ReloadLevel();
	EXPECT_EQ(GetFloor(), MAX_int32) << "a restored floor that cannot go deeper stays where it is";
}

TEST_F(GameModeTest, MissingRunSaveStillRestoresTheStateHeldInMemory)
{
	StartFloor();
	// Held in memory only, so the slot is empty when the continue asks for a file. The load then
	// falls back on this state, and floor 0 leads to 1.
	GetKRAGGameInstance()->SaveGame(false);
	ContinueFromFile();
	EXPECT_EQ(GetFloor(), 1);
	EXPECT_EQ(GetNumRestores(), 1);
	EXPECT_TRUE(GetKRAGGameInstance()->bStateLoaded);
}

TEST_F(GameModeTest, ManagerMadeWhileAStateIsRestoredTakesTheCarriedFloorAtOnce)
{
	StartFloor();
	UKRAGGameInstance* GameInstance = GetKRAGGameInstance();
	GameInstance->CarriedFloorNumber = 9;
	const struct
	{
		bool bStateLoaded;
		int32 ExpectedFloor;
	} Cases[] = {{true, 9}, {false, UDifficultyManagerComponent::FloorBeforeFirst}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.bStateLoaded);
		GameInstance->bStateLoaded = Case.bStateLoaded;
		// The new manager reads the instance while it is being made, with no level load in
		// between. It therefore holds the carried 9 itself and not the next floor, 10.
		const auto* Manager = NewObject<UDifficultyManagerComponent>(GetGameMode());
		EXPECT_EQ(Manager->GetCurrentFloor(), Case.ExpectedFloor);
	}
}

TEST_F(GameModeTest, ForeignGameInstanceGivesFloorZeroOnEveryLevel)
{
	// A plain engine instance has no carried state, so a reload has nothing to go deeper from.
	StartFloor(UGameInstance::StaticClass());
	EXPECT_EQ(GetFloor(), 0);
	ReloadLevel();
	EXPECT_EQ(GetFloor(), 0);
}

TEST_F(GameModeTest, ContentSetsAnyFloorButANegativeOne)
{
	StartFloor();
	UDifficultyManagerComponent* Manager = GetGameMode()->GetDifficultyManager();
	const struct
	{
		int32 Value;
		// The steps share one manager, so a refused value shows the floor set before it: -3 leaves
		// the initial 0 and -1 leaves 4. Zero itself is accepted.
		int32 ExpectedFloor;
	} Steps[] = {{-3, 0}, {4, 4}, {-1, 4}, {0, 0}, {7, 7}};
	for (const auto& Step : Steps)
	{
		SCOPED_TRACE(Step.Value);
		FDifficultyManagerTestAccess::SetCurrentFloor(*Manager, Step.Value);
		EXPECT_EQ(Manager->GetCurrentFloor(), Step.ExpectedFloor);
	}
}

TEST_F(GameModeTest, LightColourComesFromTwoDrawsOfTheUnnamedStream)
{
	FRandomStream& Unnamed = URandomUtils::GetNamedStream(NAME_None);
	// Seeded before the engine starts, because the colour is drawn while the level comes up.
	Unnamed.Initialize(2024);
	FRandomStream Expected(2024);
	StartFloor(URestoreCountingGameInstance::StaticClass(), ALightReadingGameMode::StaticClass());
	// The order of the draws matters: the first sets the saturation and the second the hue.
	// Fractions 0.5 and 0.25 would give a saturation of 0.275 and a hue of 90 degrees.
	const float Saturation = 0.15f + 0.25f * Expected.GetFraction();
	const float Hue = 360.0f * Expected.GetFraction();
	const FLinearColor& HSV = GetGameMode()->GetLevelLightColorHSV();
	EXPECT_FLOAT_EQ(HSV.R, Hue);
	EXPECT_FLOAT_EQ(HSV.G, Saturation);
	EXPECT_GE(HSV.G, 0.15f);
	// A fraction stays below 1, so the saturation never reaches 0.15 + 0.25.
	EXPECT_LT(HSV.G, 0.4f);
	EXPECT_TRUE(GetGameMode()->GetLevelLightColor().Equals(HSV.HSVToLinearRGB()));
	EXPECT_EQ(Cast<ALightReadingGameMode>(GetGameMode())->LightColorHSVAtBeginPlay, HSV)
	    << "picked before the level's actors begin play";
}

class ULightListener : public UObject
{
	DECLARE_CLASS_BODY(ULightListener, UObject)

public:
	void HandleLightsToggled(bool bLightsOn) { Toggles.Add(bLightsOn); }

	TArray<bool> Toggles;
};
IMPLEMENT_CLASS(ULightListener, "/Script/KRAGameTests")

TEST_F(GameModeTest, LightsAreOffExactlyWhileASuppressorIsRegistered)
{
	StartFloor();
	AKRAGameGameModeBase* GameMode = GetGameMode();
	ULightListener* Listener = NewObject<ULightListener>();
	GameMode->OnLevelLightsToggledDelegate.AddDynamic(Listener, &ULightListener::HandleLightsToggled);
	// Any object can act as a suppressor; the listener class is simply at hand.
	UObject* First = NewObject<ULightListener>();
	UObject* Second = NewObject<ULightListener>();

	// Removing an object that was never registered and adding null both leave the lights on and
	// send no broadcast.
	GameMode->RemoveLevelLightSuppressor(First);
	GameMode->AddLevelLightSuppressor(nullptr);
	GameMode->AddLevelLightSuppressor(First);
	// Registering twice counts once. Otherwise the single removal of First below would leave it
	// registered and the lights would stay off.
	GameMode->AddLevelLightSuppressor(First);
	GameMode->AddLevelLightSuppressor(Second);
	GameMode->RemoveLevelLightSuppressor(First);
	GameMode->RemoveLevelLightSuppressor(Second);
	GameMode->RemoveLevelLightSuppressor(Second);
	// Only the changes are broadcast: off when First arrives, on when Second leaves as the last
	// one. The steps between them and the repeated removal are silent.
	EXPECT_EQ(Listener->Toggles, (TArray<bool>{false, true}));
}
