/*
 * Reads the project's DefaultEngine.ini and checks that the classes, maps and collision channel it
 * names agree with the C++ code. Each test gets a freshly read config from SetUp and passes it to
 * the engine's own readers, the game engine settings in one and the collision profile in the
 * other, then compares the results with the compiled classes and the registered levels.
 */
#include "Collision/CollisionProfile.h"
#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LevelRegistry.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGGameUserSettings.h"
#include "Framework/KRAGGameViewportClient.h"
#include "Framework/KRAGPlayerController.h"
#include "Framework/KRAGWorldSettings.h"
#include "Framework/KRAGameGameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigFile.h"
#include "Player/KRAGCharacterBase.h"

#include <gtest/gtest.h>

class ProjectConfigTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal failure here makes gtest skip the test's body, so no test runs on an empty
		// config.
		ASSERT_TRUE(EngineConfig.Read(FString(KRA_PROJECT_DIR) + TEXT("/Config/DefaultEngine.ini")));
	}

	FConfigFile EngineConfig;
};

TEST_F(ProjectConfigTest, NamesTheGameClassesAndAMapThatExist)
{
	const FGameEngineSettings Settings = FGameEngineSettings::FromConfig(EngineConfig);
	EXPECT_EQ(Settings.GameInstanceClass.Get(), UKRAGGameInstance::StaticClass());
	ASSERT_NE(Settings.GameModeClass.Get(), nullptr);
	EXPECT_TRUE(Settings.GameModeClass->IsChildOf<AKRAGameGameModeBase>());
	// An abstract class could be named in the config but never spawned.
	EXPECT_FALSE(Settings.GameModeClass->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Settings.WorldSettingsClass.Get(), AKRAGWorldSettings::StaticClass());
	EXPECT_EQ(Settings.GameViewportClientClass, UKRAGGameViewportClient::StaticClass());
	EXPECT_EQ(Settings.GameUserSettingsClass, UKRAGGameUserSettings::StaticClass());
	// The default object holds the controller and pawn classes, so no world or running game is
	// needed to read them.
	const auto* GameMode = Cast<AGameModeBase>(Settings.GameModeClass->GetDefaultObject());
	ASSERT_NE(GameMode, nullptr);
	EXPECT_TRUE(GameMode->PlayerControllerClass->IsChildOf<AKRAGPlayerController>());
	EXPECT_TRUE(GameMode->DefaultPawnClass->IsChildOf<AKRAGCharacterBase>());
	EXPECT_NE(FLevelRegistry::Get().Find(Settings.DefaultMap), nullptr);
	EXPECT_NE(FLevelRegistry::Get().Find(TEXT("/Game/Levels/MainMenu")), nullptr);
}

TEST_F(ProjectConfigTest, NamesThePickupChannel)
{
	UCollisionProfile* Profile = UCollisionProfile::Get();
	// The profile is shared by the whole process, and the lookups below depend on this load.
	EXPECT_TRUE(Profile->LoadConfig(EngineConfig));
	EXPECT_EQ(Profile->FindChannel(TEXT("Pickup")), ECC_GameTraceChannel2);
	EXPECT_EQ(Profile->GetDefaultResponse(ECC_GameTraceChannel2), ECR_Overlap);
}
