#pragma once

#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Support/TemporarySavedDirectory.h"

#include <gtest/gtest.h>

// Boots the engine on a map as the program does, with save games in a fresh folder, and steps it frame by frame.
class FGameEngineFixture : public ::testing::Test
{
protected:
	FGameEngineFixture() : SavedDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

	void TearDown() override { StopEngine(); }

	// Ends the engine as the program's exit does, so that a test can start another.
	void StopEngine()
	{
		if (Engine)
		{
			Engine->Shutdown();
			Engine->MarkPendingKill();
			Engine = nullptr;
		}
		GEngine = nullptr;
		CollectGarbage();
	}

	bool StartEngine(UClass* GameInstanceClass, UClass* GameModeClass, const FString& MapName)
	{
		FGameEngineSettings Settings;
		Settings.GameInstanceClass = GameInstanceClass;
		Settings.GameModeClass = GameModeClass;
		Settings.DefaultMap = MapName;
		return StartEngine(Settings);
	}
	bool StartEngine(const FGameEngineSettings& Settings)
	{
		Engine = NewObject<UGameEngine>();
		GEngine = Engine;
		return Engine->Start(Settings);
	}

	void RunFrames(int32 Count, float DeltaSeconds = 1.0f / 60.0f)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			Engine->Tick(DeltaSeconds);
		}
	}

	// Reloads the current map at the end of the next frame, as the restart of a level does.
	void ReloadLevel()
	{
		Engine->RequestTravel(GetWorld()->GetPackageName());
		RunFrames(1);
	}

	UWorld* GetWorld() const { return Engine->GetWorld(); }
	template <typename T> T* GetGameInstance() const { return Cast<T>(Engine->GetGameInstance()); }

	FTemporarySavedDirectory SavedDirectory;
	UGameEngine* Engine = nullptr;
};
