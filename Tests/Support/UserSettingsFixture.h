#pragma once

#include "Engine/GameEngine.h"
#include "GameFramework/GameUserSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Support/TemporarySavedDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Whole files, as a test writes a settings file and reads back what the settings wrote.
inline void WriteTextFile(const std::filesystem::path& Path, const std::string& Text)
{
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream(Path, std::ios::binary) << Text;
}

inline std::string ReadTextFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
}

// Where the user settings of a saved-data directory are kept.
inline std::filesystem::path UserSettingsFile(const std::filesystem::path& SavedDir)
{
	return SavedDir / "Config" / "GameUserSettings.ini";
}

// User settings in a fresh saved-data directory, with an engine to hold the frame-rate limit; the video mode and
// the quality levels in effect start and end at their start-up values, and the cached settings file is dropped.
class FUserSettingsFixture : public ::testing::Test
{
protected:
	FUserSettingsFixture() : SavedDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

	void SetUp() override
	{
		ResetVideoState();
		Engine = NewObject<UGameEngine>();
		GEngine = Engine;
	}
	void TearDown() override
	{
		GEngine = nullptr;
		ResetVideoState();
		GConfig->UnloadFile(GGameUserSettingsIni);
	}

	template <typename SettingsType> static SettingsType* LoadedSettings()
	{
		SettingsType* Settings = NewObject<SettingsType>();
		Settings->LoadSettings();
		return Settings;
	}
	std::filesystem::path SettingsFile() const { return UserSettingsFile(SavedDirectory.GetPath()); }
	// The settings directory holds this text as its settings file, or nothing for empty text.
	void ReplaceSettingsFile(const std::string& Text) const
	{
		std::filesystem::remove_all(SettingsFile().parent_path());
		if (!Text.empty())
		{
			WriteTextFile(SettingsFile(), Text);
		}
	}

	FTemporarySavedDirectory SavedDirectory;
	UGameEngine* Engine = nullptr;

private:
	static void ResetVideoState()
	{
		GSystemResolution = FSystemResolution();
		Scalability::SetQualityLevels(Scalability::FQualityLevels());
	}
};
