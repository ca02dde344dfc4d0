#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Support/GameEngineFixture.h"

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
// Counts the restore broadcasts a level load makes.
class URestoreCounter : public UObject
{
	DECLARE_CLASS_BODY(URestoreCounter, UObject)

public:
	void HandleLoaded(TWeakObjectPtr<UKRAGGameInstance>) { ++Count; }

	int32 Count = 0;
};
IMPLEMENT_CLASS(URestoreCounter, "/Script/KRAGameTests")
} // namespace

class GameModeTest : public FGameEngineFixture
{
protected:
	void StartFloor(UClass* GameInstanceClass = UKRAGGameInstance::StaticClass())
	{
		ASSERT_TRUE(StartEngine(GameInstanceClass, ABP_KRAGGameMode::StaticClass(), TEXT("/Game/Levels/Floor")));
		if (UKRAGGameInstance* GameInstance = GetGameInstance<UKRAGGameInstance>())
		{
			RestoreCounter = NewObject<URestoreCounter>(GameInstance);
			GameInstance->OnLoaded.AddUObject(RestoreCounter, &URestoreCounter::HandleLoaded);
		}
	}

	AKRAGameGameModeBase* GetGameMode() const { return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>(); }
	int32 GetFloor() const { return GetGameMode()->GetDifficultyManager()->GetCurrentFloor(); }
	UKRAGGameInstance* GetKRAGGameInstance() const { return GetGameInstance<UKRAGGameInstance>(); }

	void WriteRunSave(int32 FloorNumber, int32 Health)
	{
		UKRAGSaveGame* Save = NewObject<UKRAGSaveGame>();
		Save->FloorNumber = FloorNumber;
		Save->Health = Health;
		Save->Score = 1234;
		Save->DiscoveredGunNames.Add(TEXT("Rare Peashooter"));
		ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, KRAGame::SaveFileSlotName, 0));
	}

	URestoreCounter* RestoreCounter = nullptr;
};

TEST_F(GameModeTest, FreshRunStartsOnFloorZeroWithoutARestore)
{
	StartFloor();
	EXPECT_EQ(GetFloor(), 0);
	EXPECT_EQ(RestoreCounter->Count, 0);
	EXPECT_FALSE(GetKRAGGameInstance()->bStateLoaded);
	EXPECT_EQ(GetWorld()->GetAuthGameMode()->GetClass()->GetName(), FString("BP_KRAGGameMode_C"));
}

TEST_F(GameModeTest, CarriedFloorArrivesOneFloorDeeper)
{
	StartFloor();
	for (int32 ExpectedFloor = 1; ExpectedFloor <= 3; ++ExpectedFloor)
	{
		GetKRAGGameInstance()->SaveGame(false);
		ReloadLevel();
		EXPECT_EQ(GetFloor(), ExpectedFloor);
		EXPECT_EQ(GetKRAGGameInstance()->CarriedFloorNumber, ExpectedFloor - 1);
		EXPECT_TRUE(GetKRAGGameInstance()->bStateLoaded);
	}
	EXPECT_EQ(RestoreCounter->Count, 3);
}

TEST_F(GameModeTest, SavedRunIsLoadedIntoTheCarriedStateAndItsSlotDeleted)
{
	StartFloor();
	WriteRunSave(5, 57);
	GetKRAGGameInstance()->TakeNextLoadFromFile();
	ReloadLevel();
	const UKRAGGameInstance* GameInstance = GetKRAGGameInstance();
	EXPECT_EQ(GetFloor(), 6);
	EXPECT_FLOAT_EQ(GameInstance->CarriedHealth, 57.0f);
	EXPECT_EQ(GameInstance->CarriedScore, 1234);
	EXPECT_TRUE(GameInstance->CarriedDiscoveredGunNames.Contains(TEXT("Rare Peashooter")));
	EXPECT_TRUE(GameInstance->bStateLoaded);
	EXPECT_FALSE(GameInstance->bLoadFromFile);
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(KRAGame::SaveFileSlotName, 0));
	EXPECT_EQ(RestoreCounter->Count, 1);
}

TEST_F(GameModeTest, DamagedRunSaveWithNothingCarriedStartsAFreshRun)
{
	StartFloor();
	std::filesystem::create_directories(SavedDirectory.SaveGamePath("SaveFile").parent_path());
	std::ofstream(SavedDirectory.SaveGamePath("SaveFile"))
	    << "{\"SaveGameClass\": \"/Script/KRAGame.KRAGSaveGame\", \"Prop";
	GetKRAGGameInstance()->TakeNextLoadFromFile();
	ReloadLevel();
	EXPECT_EQ(GetFloor(), 0);
	EXPECT_EQ(RestoreCounter->Count, 0);
	EXPECT_FALSE(GetKRAGGameInstance()->bStateLoaded);
	EXPECT_FALSE(GetKRAGGameInstance()->bLoadFromFile);
	EXPECT_FALSE(std::filesystem::exists(SavedDirectory.SaveGamePath("SaveFile")));
}

TEST_F(GameModeTest, MissingRunSaveStillRestoresTheStateHeldInMemory)
{
	StartFloor();
	GetKRAGGameInstance()->SaveGame(false);
	GetKRAGGameInstance()->TakeNextLoadFromFile();
	ReloadLevel();
	EXPECT_EQ(GetFloor(), 1);
	EXPECT_EQ(RestoreCounter->Count, 1);
	EXPECT_TRUE(GetKRAGGameInstance()->bStateLoaded);
}

TEST_F(GameModeTest, ForeignGameInstanceGivesFloorZeroOnEveryLevel)
{
	StartFloor(UGameInstance::StaticClass());
	EXPECT_EQ(GetFloor(), 0);
	ReloadLevel();
	EXPECT_EQ(GetFloor(), 0);
}

TEST_F(GameModeTest, NegativeFloorFromContentIsIgnored)
{
	StartFloor();
	UDifficultyManagerComponent* Manager = GetGameMode()->GetDifficultyManager();
	FDifficultyManagerTestAccess::SetCurrentFloor(*Manager, -3);
	EXPECT_EQ(Manager->GetCurrentFloor(), 0);
	FDifficultyManagerTestAccess::SetCurrentFloor(*Manager, 4);
	EXPECT_EQ(Manager->GetCurrentFloor(), 4);
}

TEST_F(GameModeTest, LightColourComesFromTwoDrawsOfTheUnnamedStream)
{
	FRandomStream& Unnamed = URandomUtils::GetNamedStream(NAME_None);
	Unnamed.Initialize(2024);
	FRandomStream Expected(2024);
	StartFloor();
	const float Saturation = 0.15f + 0.25f * Expected.GetFraction();
	const float Hue = 360.0f * Expected.GetFraction();
	const FLinearColor& HSV = GetGameMode()->GetLevelLightColorHSV();
	EXPECT_FLOAT_EQ(HSV.R, Hue);
	EXPECT_FLOAT_EQ(HSV.G, Saturation);
	EXPECT_GE(HSV.G, 0.15f);
	EXPECT_LT(HSV.G, 0.4f);
	EXPECT_TRUE(GetGameMode()->GetLevelLightColor().Equals(HSV.HSVToLinearRGB()));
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
	UObject* First = NewObject<ULightListener>();
	UObject* Second = NewObject<ULightListener>();

	GameMode->RemoveLevelLightSuppressor(First);
	GameMode->AddLevelLightSuppressor(nullptr);
	GameMode->AddLevelLightSuppressor(First);
	GameMode->AddLevelLightSuppressor(First);
	GameMode->AddLevelLightSuppressor(Second);
	GameMode->RemoveLevelLightSuppressor(First);
	GameMode->RemoveLevelLightSuppressor(Second);
	GameMode->RemoveLevelLightSuppressor(Second);
	EXPECT_EQ(Listener->Toggles, (TArray<bool>{false, true}));
}
