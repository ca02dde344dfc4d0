/*
 * Checks the life of the user's video and quality settings: loading from the ini file, validation,
 * saving, applying to the engine and resetting. Most tests start from EditedSettings, which leaves
 * the current video mode different from the confirmed one and the quality groups at mixed levels.
 * Loading and validation are separate steps, and range and version checks are tested after the
 * second. Settings pass through the config cache, so a test that wants the contents of the disk
 * unloads the cached file first.
 */
#include "GameFramework/GameUserSettings.h"
#include "Engine/GameEngine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Support/ScopedFileSizeLimit.h"
#include "Support/UserSettingsFixture.h"

#include <functional>

namespace
{
// Compares the confirmed resolution as well as the current one, since the two can differ and both
// must survive a save.
void ExpectSameVideoSettings(const UGameUserSettings& Actual, const UGameUserSettings& Expected)
{
	EXPECT_EQ(Actual.GetScreenResolution(), Expected.GetScreenResolution());
	EXPECT_EQ(Actual.GetLastConfirmedScreenResolution(), Expected.GetLastConfirmedScreenResolution());
	EXPECT_EQ(Actual.GetFullscreenMode(), Expected.GetFullscreenMode());
	EXPECT_EQ(Actual.IsVSyncEnabled(), Expected.IsVSyncEnabled());
	EXPECT_EQ(Actual.GetFrameRateLimit(), Expected.GetFrameRateLimit());
	EXPECT_EQ(Actual.GetScalabilityQuality(), Expected.GetScalabilityQuality());
}
} // namespace

class GameUserSettingsTest : public FUserSettingsFixture
{
protected:
	static UGameUserSettings* LoadedSettings() { return FUserSettingsFixture::LoadedSettings<UGameUserSettings>(); }

	// Every value away from its default.
	static UGameUserSettings* EditedSettings()
	{
		UGameUserSettings* Settings = LoadedSettings();
		// Validation can drop or clamp values, so it comes before the edits.
		Settings->ValidateSettings();
		Settings->SetScreenResolution(FIntPoint(1280, 720));
		Settings->SetFullscreenMode(EWindowMode::Fullscreen);
		// Makes 1280x720 fullscreen the confirmed mode. The changes below are left unconfirmed, so
		// a reset has 1280x720 to return to and not 800x600.
		Settings->ConfirmVideoMode();
		Settings->SetScreenResolution(FIntPoint(800, 600));
		Settings->SetFullscreenMode(EWindowMode::WindowedFullscreen);
		Settings->SetVSyncEnabled(true);
		Settings->SetFrameRateLimit(144.0f);
		// The overall level writes every group, so it has to come before the single groups.
		// Afterwards shadows are at 0, shading at 4 and the other groups at 1.
		Settings->SetOverallScalabilityLevel(1);
		Settings->SetShadowQuality(0);
		Settings->SetShadingQuality(4);
		return Settings;
	}
};

TEST_F(GameUserSettingsTest, EveryValueRoundTripsThroughTheFileUnderTheClassSection)
{
	UGameUserSettings* Saved = EditedSettings();
	ASSERT_TRUE(Saved->SaveSettings());
	EXPECT_EQ(UGameUserSettings::GetSettingsFilePath().ToStdString(), SettingsFile().string());
	const std::string Text = ReadTextFile(SettingsFile());
	// Searching backwards from position 0 can match only at the very start, so this tests that the
	// section header opens the file.
	EXPECT_EQ(Text.rfind("[/Script/Engine.GameUserSettings]\n", 0), 0u) << Text;
	// The newlines on both sides make this match a whole line, so 144 must be written without
	// decimals.
	EXPECT_NE(Text.find("\nFrameRateLimit=144\n"), std::string::npos) << Text;
	EXPECT_NE(Text.find("\nsg.ShadowQuality=0\n"), std::string::npos) << Text;

	// Read back from disk, not from the cache.
	GConfig->UnloadFile(GGameUserSettingsIni);
	ExpectSameVideoSettings(*LoadedSettings(), *Saved);
}

TEST_F(GameUserSettingsTest, UnreadableOrMissingValuesKeepTheirDefaultsAndNothingOutOfRangeIsKept)
{
	// Each value is judged alone: in Mistyped the width falls back to 1920 while the readable
	// height of 720 is kept. In OutOfRange sizes and quality are clamped to the nearest limit, but
	// an unknown window mode becomes windowed and a negative frame rate becomes 0. The length
	// given for NotIni is needed because its text begins with a zero byte, which would otherwise
	// end the string.
	const struct
	{
		const char* Name;
		std::string File;
		FIntPoint Resolution;
		EWindowMode::Type Mode;
		float FrameRateLimit;
		int32 ShadowQuality;
	} Cases[] = {
	    {"NoFile", "", FIntPoint(1920, 1080), EWindowMode::Windowed, 0.0f, 3},
	    {"NotIni", std::string("\x00\xff[\x01=\n[", 7), FIntPoint(1920, 1080), EWindowMode::Windowed, 0.0f, 3},
	    {"OtherClass", "[/Script/Other.Settings]\nResolutionSizeX=640\nsg.ShadowQuality=1\n", FIntPoint(1920, 1080),
	     EWindowMode::Windowed, 0.0f, 3},
	    {"Mistyped",
	     "[/Script/Engine.GameUserSettings]\nVersion=1\nResolutionSizeX=wide\nResolutionSizeY=720\n"
	     "FullscreenMode=fullscreen\nFrameRateLimit=nan\nsg.ShadowQuality=1.5\n",
	     FIntPoint(1920, 720), EWindowMode::Windowed, 0.0f, 3},
	    {"OutOfRange",
	     "[/Script/Engine.GameUserSettings]\nVersion=1\nResolutionSizeX=-5\nResolutionSizeY=999999\n"
	     "FullscreenMode=7\nFrameRateLimit=-30\nsg.ShadowQuality=9\n",
	     FIntPoint(UGameUserSettings::MinResolutionSize, UGameUserSettings::MaxResolutionSize), EWindowMode::Windowed,
	     0.0f, Scalability::MaxQualityLevel},
	    {"Read",
	     "[/Script/Engine.GameUserSettings]\nVersion=1\nFullscreenMode=0\nFrameRateLimit=30\nsg.ShadowQuality=1\n",
	     FIntPoint(1920, 1080), EWindowMode::Fullscreen, 30.0f, 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ReplaceSettingsFile(Case.File);
		UGameUserSettings* Settings = LoadedSettings();
		// Loading alone may leave a value out of range, so the expected results hold only after
		// this call.
		Settings->ValidateSettings();
		EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
		EXPECT_EQ(Settings->GetFullscreenMode(), Case.Mode);
		EXPECT_EQ(Settings->GetFrameRateLimit(), Case.FrameRateLimit);
		EXPECT_EQ(Settings->GetScalabilityQuality().ShadowQuality, Case.ShadowQuality);
	}
}

TEST_F(GameUserSettingsTest, ValuesOfAnotherSettingsVersionAreDropped)
{
	WriteTextFile(SettingsFile(), "[/Script/Engine.GameUserSettings]\nVersion=0\nFrameRateLimit=30\nbUseVSync=True\n");
	UGameUserSettings* Settings = LoadedSettings();
	// Loading takes the value whatever the version is. Only validation compares versions and puts
	// the defaults back.
	EXPECT_EQ(Settings->GetFrameRateLimit(), 30.0f);
	Settings->ValidateSettings();
	EXPECT_EQ(Settings->GetFrameRateLimit(), 0.0f);
	EXPECT_FALSE(Settings->IsVSyncEnabled());
}

TEST_F(GameUserSettingsTest, AFailedWriteReportsItselfAndKeepsThePreviousFile)
{
	UGameUserSettings* Settings = EditedSettings();
	ASSERT_TRUE(Settings->SaveSettings());
	const std::string Previous = ReadTextFile(SettingsFile());
	// From here the object holds 60 while the file holds 144, which is how the checks below tell a
	// kept file from a written one.
	Settings->SetFrameRateLimit(60.0f);

	// A file-size limit binds the superuser too: the write fails part-way.
	{
		// The section header alone is 33 characters, so the write cannot finish within 16. The
		// inner scope lifts the limit before the file is read again.
		const FScopedFileSizeLimit Limit(16);
		EXPECT_FALSE(Settings->SaveSettings());
		// Applying also saves, so the failed write has to show in its result too.
		EXPECT_FALSE(Settings->ApplySettings(false));
	}
	EXPECT_EQ(ReadTextFile(SettingsFile()), Previous);
	// The distance from the first entry to the end counts the directory's entries. One means that
	// the failed write left no partial or temporary file beside the settings.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SettingsFile().parent_path()),
	                        std::filesystem::directory_iterator()),
	          1);

	// A saved-data directory under a regular file cannot be made.
	WriteTextFile(SavedDirectory.GetPath() / "File", "x");
	FPaths::SetProjectSavedDir(FString((SavedDirectory.GetPath() / "File" / "Saved").string()));
	EXPECT_FALSE(Settings->SaveSettings());
	FPaths::SetProjectSavedDir(FString(SavedDirectory.GetPath().string()));

	// A directory where the file goes.
	const std::filesystem::path Blocked = SavedDirectory.GetPath() / "Blocked";
	// This creates a directory at the exact path of the settings file, not just its parent.
	std::filesystem::create_directories(UserSettingsFile(Blocked));
	FPaths::SetProjectSavedDir(FString(Blocked.string()));
	EXPECT_FALSE(Settings->SaveSettings());
	EXPECT_TRUE(std::filesystem::is_directory(UserSettingsFile(Blocked)));
	FPaths::SetProjectSavedDir(FString(SavedDirectory.GetPath().string()));

	// The failed writes lost nothing: the next one that can succeed writes the change.
	GConfig->UnloadFile(GGameUserSettingsIni);
	// The loaded object is separate from Settings, which still holds 60 and writes it in the next
	// step.
	EXPECT_EQ(LoadedSettings()->GetFrameRateLimit(), 144.0f);
	EXPECT_TRUE(Settings->SaveSettings());
	GConfig->UnloadFile(GGameUserSettingsIni);
	EXPECT_EQ(LoadedSettings()->GetFrameRateLimit(), 60.0f);
}

TEST_F(GameUserSettingsTest, ApplyingPutsTheSettingsInEffectAndClearsDirty)
{
	UGameUserSettings* Settings = EditedSettings();
	EXPECT_TRUE(Settings->IsDirty());
	// This covers vertical sync, the frame rate limit and the quality levels. The resolution and
	// window mode stay pending until ApplySettings.
	Settings->ApplyNonResolutionSettings();
	EXPECT_TRUE(GSystemResolution.bUseVSync);
	EXPECT_EQ(Engine->GetMaxFPS(), 144.0f);
	EXPECT_EQ(Scalability::GetQualityLevels(), Settings->GetScalabilityQuality());
	EXPECT_TRUE(Settings->IsScreenResolutionDirty());
	EXPECT_TRUE(Settings->IsFullscreenModeDirty());

	EXPECT_TRUE(Settings->ApplySettings(false));
	EXPECT_EQ(GSystemResolution.ResX, 800);
	EXPECT_EQ(GSystemResolution.ResY, 600);
	EXPECT_EQ(GSystemResolution.WindowMode, EWindowMode::WindowedFullscreen);
	EXPECT_FALSE(Settings->IsDirty());

	// Each part of the video mode on its own differs from the mode in effect until a reset.
	Settings->ConfirmVideoMode();
	// The mode was confirmed just above because a reset returns to the confirmed one. With
	// 1280x720 still confirmed, each reset would differ from the 800x600 in effect and stay dirty.
	// The two sizes are each off by one in a single dimension, so width and height must both be
	// compared.
	const std::function<void()> Changes[] = {
	    [Settings] { Settings->SetVSyncEnabled(false); },
	    [Settings] { Settings->SetScreenResolution(FIntPoint(800, 601)); },
	    [Settings] { Settings->SetScreenResolution(FIntPoint(801, 600)); },
	    [Settings] { Settings->SetFullscreenMode(EWindowMode::Windowed); },
	};
	for (const std::function<void()>& Change : Changes)
	{
		Change();
		EXPECT_TRUE(Settings->IsDirty());
		Settings->ResetToCurrentSettings();
		EXPECT_FALSE(Settings->IsDirty());
	}
}

TEST_F(GameUserSettingsTest, AResetReturnsToTheConfirmedModeAndTheLevelsInEffect)
{
	UGameUserSettings* Settings = EditedSettings();
	Settings->ApplyNonResolutionSettings();
	// Kept before the next edits, to show that a reset takes the levels from the engine and not
	// from the object.
	const Scalability::FQualityLevels Applied = Scalability::GetQualityLevels();
	Settings->SetOverallScalabilityLevel(4);
	Settings->SetVSyncEnabled(false);
	Settings->SetFrameRateLimit(30.0f);

	Settings->ResetToCurrentSettings();
	// The confirmed mode comes back, not the 800x600 that was set last.
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Fullscreen);
	EXPECT_TRUE(Settings->IsVSyncEnabled());
	EXPECT_EQ(Settings->GetFrameRateLimit(), 144.0f);
	EXPECT_EQ(Settings->GetScalabilityQuality(), Applied);
}

TEST_F(GameUserSettingsTest, TheOverallLevelIsOneLevelForEveryGroupOrNone)
{
	UGameUserSettings* Settings = NewObject<UGameUserSettings>();
	// Values outside 0 to 4 go to the nearer end: -1 gives 0 and 5 gives 4. The far values 255 and
	// -256 must be clamped in the same way and not wrap round.
	const struct
	{
		int32 Set;
		int32 Expected;
	} Cases[] = {{2, 2}, {0, 0}, {4, 4}, {-1, 0}, {5, 4}, {255, 4}, {-256, 0}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Set);
		Settings->SetOverallScalabilityLevel(Case.Set);
		EXPECT_EQ(Settings->GetOverallScalabilityLevel(), Case.Expected);
		EXPECT_EQ(Settings->GetViewDistanceQuality(), Case.Expected);
	}
	Settings->SetOverallScalabilityLevel(2);
	Settings->SetPostProcessingQuality(1);
	// One group at 1 among others at 2 leaves no common level, which is reported as -1. Setting
	// that group back to 2 restores the overall answer.
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), -1);
	Settings->SetPostProcessingQuality(2);
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), 2);
}

TEST_F(GameUserSettingsTest, TheBenchmarkSetsEveryGroupToItsFixedLevelAndPutsItInEffect)
{
	// The groups start at mixed levels, so a common level afterwards shows that the benchmark
	// wrote all of them.
	UGameUserSettings* Settings = EditedSettings();
	Settings->ApplyHardwareBenchmarkResults();
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), UGameUserSettings::BenchmarkQualityLevel);
	EXPECT_EQ(Settings->GetScalabilityQuality().ResolutionQuality, Scalability::MaxResolutionQuality);
	EXPECT_EQ(Scalability::GetQualityLevels(), Settings->GetScalabilityQuality());
}
