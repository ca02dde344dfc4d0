/*
 * Checks a settings object that keeps two records, the live one being edited and the saved one
 * last applied, and their way to the config file, the engine and three sound classes. Most tests
 * load the object from the fixture's file, edit LiveSettings, then apply or reset and compare both
 * records. Applying copies live to saved, writes the file, sets the volumes and tells listeners;
 * resetting copies saved back to live. IsDirty reports whether the two differ or the engine runs
 * other video values. The sound classes outlive a single settings object, so their volumes have to
 * be put back after each test.
 */
#include "Framework/KRAGGameUserSettings.h"
#include "Sound/SoundClass.h"
#include "Support/UserSettingsFixture.h"

#include <functional>

namespace
{
// Heads the files the tests write, and the file the settings write themselves must begin with it.
const std::string SectionLine = "[/Script/KRAGame.KRAGGameUserSettings]\n";

void ExpectSameRecord(const FKRAGSettings& Actual, const FKRAGSettings& Expected)
{
	EXPECT_EQ(Actual.Version, Expected.Version);
	// HasDifferentValues gives a plain yes or no, so both records are printed to show which field
	// is off.
	EXPECT_FALSE(Actual.HasDifferentValues(Expected))
	    << "actual " << *Actual.ToConfigText() << "\nexpected " << *Expected.ToConfigText();
}

// Every value away from its default.
FKRAGSettings EditedRecord()
{
	FKRAGSettings Record;
	Record.Version = 1;
	// The braces fill the members in declaration order: master, effects, music. These fractions
	// are exact in binary, so the tests can compare them with plain equality and as text.
	Record.Audio = {0.25f, 0.5f, 0.75f};
	Record.Input = {2.5f, 0.125f, true, true};
	Record.Gameplay = {0.0f, true, true};
	Record.Video = {EScalabilityLevel::Low, 90.0f, 0.0f};
	return Record;
}
} // namespace

// The game's settings; the three sound classes are the content's, and go back to full volume afterwards.
class KRAGGameUserSettingsTest : public FUserSettingsFixture
{
protected:
	void TearDown() override
	{
		FUserSettingsFixture::TearDown();
		// A temporary settings object is enough to reach the sound classes, because its
		// constructor looks up the same loaded objects the test used.
		for (USoundClass* SoundClass : SoundClasses(*NewObject<UKRAGGameUserSettings>()))
		{
			SoundClass->Properties.Volume = 1.0f;
		}
	}

	// This name hides the fixture's template of the same name, hence the qualified call.
	static UKRAGGameUserSettings* LoadedSettings()
	{
		return FUserSettingsFixture::LoadedSettings<UKRAGGameUserSettings>();
	}
	// Loaded and applied, so that live and saved agree and the engine runs the applied video mode.
	static UKRAGGameUserSettings* AppliedSettings()
	{
		UKRAGGameUserSettings* Settings = LoadedSettings();
		// Applying first gives later edits a known base: whatever makes the settings dirty
		// afterwards comes from the test.
		EXPECT_TRUE(Settings->ApplySettings(false));
		EXPECT_FALSE(Settings->IsDirty());
		return Settings;
	}
	static TArray<USoundClass*> SoundClasses(const UKRAGGameUserSettings& Settings)
	{
		// Master, effects, music: the volume checks index this array and rely on the order.
		return {Settings.GetMasterSoundClass(), Settings.GetSFXSoundClass(), Settings.GetMusicSoundClass()};
	}

	void WriteSavedSettings(const std::string& Record) const
	{
		// The record goes in as given, so damaged text reaches the parser untouched.
		WriteTextFile(SettingsFile(), SectionLine + "SavedSettings=" + Record + "\n");
	}
};

TEST_F(KRAGGameUserSettingsTest, TheConstructorLoadsTheThreeBusesOfTheContent)
{
	const UKRAGGameUserSettings* Settings = NewObject<UKRAGGameUserSettings>();
	const TArray<USoundClass*> Buses = SoundClasses(*Settings);
	const FString Paths[] = {TEXT("/Game/Audio/KRAG_Master.KRAG_Master"), TEXT("/Game/Audio/KRAG_SFX.KRAG_SFX"),
	                         TEXT("/Game/Audio/KRAG_Music.KRAG_Music")};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Compares pointers, not names: loading a path again returns the object already in memory.
		EXPECT_EQ(Buses[Index], LoadObject<USoundClass>(nullptr, *Paths[Index])) << *Paths[Index];
		// Needed beside the line above, since two failed loads would both be null and compare
		// equal.
		EXPECT_NE(Buses[Index], nullptr);
	}
}

TEST_F(KRAGGameUserSettingsTest, ARecordOfVersionZeroGetsVSyncAndNoFrameLimitOnceAndIsDirtyUntilApplied)
{
	// Both values are the opposite of what validation sets, so a skipped validation and a
	// completed one cannot be confused.
	const std::string EngineValues = "Version=1\nbUseVSync=False\nFrameRateLimit=60\n";
	const struct
	{
		const char* Name;
		std::string File;
		// True for versions of zero or less, and for a missing file; a record of version 1 keeps
		// the values it was loaded with.
		bool bValidated;
	} Cases[] = {
	    {"NoFile", "", true},
	    {"VersionZero", SectionLine + EngineValues + "SavedSettings=(Version=0)\n", true},
	    {"NegativeVersion", SectionLine + EngineValues + "SavedSettings=(Version=-3)\n", true},
	    {"VersionOne", SectionLine + EngineValues + "SavedSettings=(Version=1)\n", false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ReplaceSettingsFile(Case.File);
		UKRAGGameUserSettings* Settings = LoadedSettings();
		// Read before validation, which raises the live version to 1 and must leave the saved one
		// alone. That gap is what keeps the settings dirty until they are applied.
		const int32 LoadedVersion = Settings->GetSavedSettings().Version;
		Settings->ValidateSettings();
		EXPECT_EQ(Settings->LiveSettings.Version, 1);
		EXPECT_EQ(Settings->GetSavedSettings().Version, LoadedVersion);
		if (!Case.bValidated)
		{
			EXPECT_FALSE(Settings->IsVSyncEnabled());
			EXPECT_EQ(Settings->GetFrameRateLimit(), 60.0f);
			continue;
		}
		EXPECT_TRUE(Settings->IsVSyncEnabled());
		EXPECT_EQ(Settings->GetFrameRateLimit(), 0.0f);
		// Dirty through the version alone: the engine runs these values already.
		GSystemResolution.bUseVSync = true;
		EXPECT_TRUE(Settings->IsDirty());
		ASSERT_TRUE(Settings->ApplySettings(false));
		// Applying carries the new version into the saved record, which closes the gap and keeps
		// the defaults from being forced again.
		EXPECT_EQ(Settings->GetSavedSettings().Version, 1);
		EXPECT_FALSE(Settings->IsDirty());
	}
}

TEST_F(KRAGGameUserSettingsTest, EachOfTheThirteenValuesMakesTheSettingsDirtyPastTheTolerance)
{
	using FFloatField = std::function<float&(FKRAGSettings&)>;
	using FFlip = std::function<void(FKRAGSettings&)>;
	// From 0.0, where a change of 1e-9 is representable: at 1.0 a float cannot hold it.
	const struct
	{
		const char* Name;
		// Returns a reference, so one accessor serves for applying the zero base and for the small
		// edits.
		FFloatField Field;
	} Floats[] = {
	    {"MasterVolume", [](FKRAGSettings& S) -> float& { return S.Audio.MasterVolume; }},
	    {"SFXVolume", [](FKRAGSettings& S) -> float& { return S.Audio.SFXVolume; }},
	    {"MusicVolume", [](FKRAGSettings& S) -> float& { return S.Audio.MusicVolume; }},
	    {"MouseSensitivityYaw", [](FKRAGSettings& S) -> float& { return S.Input.MouseSensitivityYaw; }},
	    {"MouseSensitivityPitch", [](FKRAGSettings& S) -> float& { return S.Input.MouseSensitivityPitch; }},
	    {"StrafeLeanScalar", [](FKRAGSettings& S) -> float& { return S.Gameplay.StrafeLeanScalar; }},
	    {"PlayerFieldOfView", [](FKRAGSettings& S) -> float& { return S.Video.PlayerFieldOfView; }},
	    {"MotionBlurIntensity", [](FKRAGSettings& S) -> float& { return S.Video.MotionBlurIntensity; }},
	};
	const struct
	{
		const char* Name;
		// Has to leave a value other than the applied one, or the settings would stay clean.
		FFlip Change;
	} Others[] = {
	    {"bInvertYaw", [](FKRAGSettings& S) { S.Input.bInvertYaw = !S.Input.bInvertYaw; }},
	    {"bInvertPitch", [](FKRAGSettings& S) { S.Input.bInvertPitch = !S.Input.bInvertPitch; }},
	    {"bGunCentered", [](FKRAGSettings& S) { S.Gameplay.bGunCentered = !S.Gameplay.bGunCentered; }},
	    {"bAutoPickup", [](FKRAGSettings& S) { S.Gameplay.bAutoPickup = !S.Gameplay.bAutoPickup; }},
	    {"DestructionQuality", [](FKRAGSettings& S) { S.Video.DestructionQuality = EScalabilityLevel::Custom; }},
	    {"Version", [](FKRAGSettings& S) { ++S.Version; }},
	};
	// One object serves all the rows, so each row ends with a reset to leave live and saved equal
	// for the next.
	UKRAGGameUserSettings* Settings = AppliedSettings();
	for (const auto& Case : Floats)
	{
		SCOPED_TRACE(Case.Name);
		// Zero is applied first, so the saved value is exactly zero and the edits below are the
		// whole difference.
		Case.Field(Settings->LiveSettings) = 0.0f;
		ASSERT_TRUE(Settings->ApplySettings(false));
		EXPECT_FALSE(Settings->IsDirty());
		Case.Field(Settings->LiveSettings) = 1.e-9f;
		EXPECT_FALSE(Settings->IsDirty());
		// The size of the difference counts, not its direction; a signed comparison could pass one
		// side and miss the other.
		Case.Field(Settings->LiveSettings) = -1.e-9f;
		EXPECT_FALSE(Settings->IsDirty());
		// The tolerance lies between 1e-9, which is ignored, and 1e-7, which counts.
		Case.Field(Settings->LiveSettings) = 1.e-7f;
		EXPECT_TRUE(Settings->IsDirty());
		Settings->ResetToCurrentSettings();
		EXPECT_FALSE(Settings->IsDirty());
	}
	for (const auto& Case : Others)
	{
		SCOPED_TRACE(Case.Name);
		Case.Change(Settings->LiveSettings);
		EXPECT_TRUE(Settings->IsDirty());
		Settings->ResetToCurrentSettings();
		EXPECT_FALSE(Settings->IsDirty());
	}
	// The frame-rate limit against the engine's, by the same tolerance.
	Settings->SetFrameRateLimit(Engine->GetMaxFPS() + 1.e-9f);
	EXPECT_FALSE(Settings->IsDirty());
	// This works with an engine limit of zero, meaning no limit. At 60 a float could not hold the
	// added 1e-7, and the sum would equal the engine's value.
	Settings->SetFrameRateLimit(Engine->GetMaxFPS() + 1.e-7f);
	EXPECT_TRUE(Settings->IsDirty());
}

TEST_F(KRAGGameUserSettingsTest, TheOverallLevelCountsDestructionQualityAndNeverLeavesTheEnumeration)
{
	UKRAGGameUserSettings* Settings = LoadedSettings();
	// Sets the engine's groups and destruction quality together; 2 corresponds to High.
	Settings->SetOverallScalabilityLevel(2);
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), 2);
	EXPECT_EQ(Settings->LiveSettings.Video.DestructionQuality, EScalabilityLevel::High);
	Settings->LiveSettings.Video.DestructionQuality = EScalabilityLevel::Medium;
	// One differing member is enough to lose the common level, and -1 reports that. The engine's
	// own groups still agree on 2, as the next check shows.
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), -1);
	EXPECT_EQ(Settings->GetScalabilityQuality().GetSingleQualityLevel(), 2);
	// Groups that differ show no level whatever destruction quality holds, Custom included.
	Settings->SetShadowQuality(0);
	Settings->LiveSettings.Video.DestructionQuality = EScalabilityLevel::Custom;
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), -1);

	// As a byte, -1 would read as Custom, 5 and 300 as no level at all.
	const struct
	{
		// Clamped to 0 through 4 before it becomes an enumeration value: 300 gives 4, where
		// cutting it to a byte would give 44, and -1 gives 0.
		int32 Set;
		EScalabilityLevel Expected;
	} Cases[] = {{-1, EScalabilityLevel::Low},        {5, EScalabilityLevel::Cinematic},
	             {255, EScalabilityLevel::Cinematic}, {300, EScalabilityLevel::Cinematic},
	             {4, EScalabilityLevel::Cinematic},   {0, EScalabilityLevel::Low}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Set);
		Settings->SetOverallScalabilityLevel(Case.Set);
		EXPECT_EQ(Settings->LiveSettings.Video.DestructionQuality, Case.Expected);
		// Reading the level back also proves that the engine's groups took the clamped value,
		// since a disagreement would give -1.
		EXPECT_EQ(Settings->GetOverallScalabilityLevel(), static_cast<int32>(Case.Expected));
	}
}

TEST_F(KRAGGameUserSettingsTest, TheBenchmarkSetsDestructionQualityToTheViewDistanceItGives)
{
	UKRAGGameUserSettings* Settings = LoadedSettings();
	// If the level already matched, the checks below would pass even with a benchmark that changed
	// nothing.
	ASSERT_NE(UGameUserSettings::BenchmarkQualityLevel,
	          static_cast<int32>(Settings->LiveSettings.Video.DestructionQuality));
	Settings->ApplyHardwareBenchmarkResults();
	EXPECT_EQ(static_cast<int32>(Settings->LiveSettings.Video.DestructionQuality),
	          UGameUserSettings::BenchmarkQualityLevel);
	// The overall level exists only while destruction quality agrees with the other groups, so
	// this covers both sides.
	EXPECT_EQ(Settings->GetOverallScalabilityLevel(), UGameUserSettings::BenchmarkQualityLevel);
}

TEST_F(KRAGGameUserSettingsTest, ApplyingPushesTheVolumesAndTellsListenersBeforeTheVideoGroupIsSaved)
{
	UKRAGGameUserSettings* Settings = AppliedSettings();
	Settings->LiveSettings = EditedRecord();
	int32 Raised = 0;
	Settings->OnSettingsApplied.AddLambda(
	    [&Raised](UKRAGGameUserSettings* Applied)
	    {
		    ++Raised;
		    // The edited gameplay value is already saved when listeners run.
		    EXPECT_EQ(Applied->GetSavedSettings().Gameplay.bGunCentered, true);
		    // 120 is the field of view from before the edit, which asks for 90. A listener that
		    // wants the new video values has to take them from LiveSettings at this point.
		    EXPECT_EQ(Applied->GetSavedSettings().Video.PlayerFieldOfView, 120.0f);
	    });
	ASSERT_TRUE(Settings->ApplySettings(false));
	EXPECT_EQ(Raised, 1);
	// Once the call returns, the video group has been saved as well and the whole record matches.
	ExpectSameRecord(Settings->GetSavedSettings(), EditedRecord());
	const float Volumes[] = {0.25f, 0.5f, 0.75f};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(SoundClasses(*Settings)[Index]->Properties.Volume, Volumes[Index]);
	}
}

TEST_F(KRAGGameUserSettingsTest, AResetRestoresTheLiveValuesAndTheVolumesAndTellsListeners)
{
	UKRAGGameUserSettings* Settings = AppliedSettings();
	Settings->LiveSettings = EditedRecord();
	// Makes the edited record the saved one, so the reset has to return to these values and not to
	// the defaults.
	ASSERT_TRUE(Settings->ApplySettings(false));
	// Edits not applied, and buses another hand turned meanwhile.
	Settings->LiveSettings.Audio.MasterVolume = 0.9f;
	Settings->LiveSettings.Video.PlayerFieldOfView = 100.0f;
	Settings->LiveSettings.Gameplay.bGunCentered = false;
	for (USoundClass* SoundClass : SoundClasses(*Settings))
	{
		SoundClass->Properties.Volume = 0.9f;
	}
	// Holds copies taken during the event. Reading LiveSettings after the reset would not show
	// whether it was restored before the listeners were told.
	TArray<FKRAGSettings> Heard;
	Settings->OnSettingsApplied.AddLambda([&Heard](UKRAGGameUserSettings* Applied)
	                                      { Heard.Add(Applied->LiveSettings); });

	Settings->ResetToCurrentSettings();
	ExpectSameRecord(Settings->LiveSettings, EditedRecord());
	ASSERT_EQ(Heard.Num(), 1);
	ExpectSameRecord(Heard[0], EditedRecord());
	// The buses were turned to 0.9 behind the settings' back, so restoring the record alone would
	// not be enough; the reset has to push the volumes out again.
	EXPECT_EQ(Settings->GetMasterSoundClass()->Properties.Volume, 0.25f);
	EXPECT_EQ(Settings->GetSFXSoundClass()->Properties.Volume, 0.5f);
	EXPECT_EQ(Settings->GetMusicSoundClass()->Properties.Volume, 0.75f);
	EXPECT_FALSE(Settings->IsDirty());
}

TEST_F(KRAGGameUserSettingsTest, ApplyingTheInputSettingsCopiesTheInputGroupAlone)
{
	UKRAGGameUserSettings* Settings = AppliedSettings();
	// A copy from before the call, because the saved record itself is about to change.
	const FKRAGSettings Before = Settings->GetSavedSettings();
	Settings->LiveSettings = EditedRecord();
	int32 Raised = 0;
	Settings->OnSettingsApplied.AddLambda([&Raised](UKRAGGameUserSettings*) { ++Raised; });
	Settings->ApplyInputSettings();

	FKRAGSettings Expected = Before;
	// The expected record is the old one with its input group swapped, so an edit leaking in from
	// audio, gameplay or video would show.
	Expected.Input = EditedRecord().Input;
	ExpectSameRecord(Settings->GetSavedSettings(), Expected);
	// The live record asks for 0.25, but this path leaves the sound classes alone, and the next
	// check shows that listeners are not told either.
	EXPECT_EQ(Settings->GetMasterSoundClass()->Properties.Volume, 1.0f);
	EXPECT_EQ(Raised, 0);
}

TEST_F(KRAGGameUserSettingsTest, TheRecordRoundTripsThroughTheFileOnDisk)
{
	UKRAGGameUserSettings* Settings = AppliedSettings();
	Settings->LiveSettings = EditedRecord();
	ASSERT_TRUE(Settings->ApplySettings(false));
	const std::string Text = ReadTextFile(SettingsFile());
	// The line breaks at both ends pin the complete line, so an additional field would fail. Whole
	// numbers are written without a fraction, flags as True and the quality level by name.
	EXPECT_NE(Text.find("\nSavedSettings=(Version=1,Audio=(MasterVolume=0.25,SFXVolume=0.5,MusicVolume=0.75),"
	                    "Input=(MouseSensitivityYaw=2.5,MouseSensitivityPitch=0.125,bInvertYaw=True,bInvertPitch=True),"
	                    "Gameplay=(StrafeLeanScalar=0,bGunCentered=True,bAutoPickup=True),"
	                    "Video=(DestructionQuality=Low,PlayerFieldOfView=90,MotionBlurIntensity=0))\n"),
	          std::string::npos)
	    << Text;
	// Searching backwards from position 0 can match only at the very start, which makes this a
	// test for the file's beginning.
	EXPECT_EQ(Text.rfind(SectionLine, 0), 0u) << Text;

	// Drops the copy held in memory, so the load below has to read the disk. Without this the test
	// could pass on cached values.
	GConfig->UnloadFile(GGameUserSettingsIni);
	const UKRAGGameUserSettings* Loaded = LoadedSettings();
	// Loading fills the saved and the live record alike, so fresh settings start without a
	// difference between them.
	ExpectSameRecord(Loaded->GetSavedSettings(), EditedRecord());
	ExpectSameRecord(Loaded->LiveSettings, EditedRecord());
}

TEST_F(KRAGGameUserSettingsTest, MissingAndDamagedFieldsTakeTheirDefaults)
{
	// Starts from a default record and changes what the row expects to survive, so a row names
	// just the fields that were read.
	const auto With = [](const std::function<void(FKRAGSettings&)>& Change)
	{
		FKRAGSettings Record;
		Change(Record);
		return Record;
	};
	const struct
	{
		const char* Name;
		// Damage costs a single field where the structure is intact: with MasterVolume=loud the
		// neighbouring MusicVolume=0.25 is still read. Flags accept yes and 1 but not maybe,
		// numbers refuse nan and inf, and levels are taken by name in either case, so 7 is
		// refused. A missing closing bracket discards the whole record, including the Version=1
		// before it.
		std::string Record;
		FKRAGSettings Expected;
	} Cases[] = {
	    {"OneField", "(Version=1,Audio=(SFXVolume=0.5))",
	     With([](FKRAGSettings& S) { S.Version = 1, S.Audio.SFXVolume = 0.5f; })},
	    {"Mistyped",
	     "(Version=one,Audio=(MasterVolume=loud,MusicVolume=0.25),Input=(bInvertPitch=maybe,bInvertYaw=yes),"
	     "Gameplay=(StrafeLeanScalar=nan,bAutoPickup=1))",
	     With([](FKRAGSettings& S)
	          { S.Audio.MusicVolume = 0.25f, S.Input.bInvertYaw = true, S.Gameplay.bAutoPickup = true; })},
	    {"LevelsByNameOnly", "(Video=(DestructionQuality=7,PlayerFieldOfView=inf,MotionBlurIntensity=0.5))",
	     With([](FKRAGSettings& S) { S.Video.MotionBlurIntensity = 0.5f; })},
	    {"LevelName", "(Video=(DestructionQuality=cinematic))",
	     With([](FKRAGSettings& S) { S.Video.DestructionQuality = EScalabilityLevel::Cinematic; })},
	    {"GroupNotAStruct", "(Audio=0.5,Input=(MouseSensitivityYaw=3))",
	     With([](FKRAGSettings& S) { S.Input.MouseSensitivityYaw = 3.0f; })},
	    {"Unclosed", "(Version=1,Audio=(MasterVolume=0.5)", FKRAGSettings()},
	    {"NotAStruct", "12", FKRAGSettings()},
	    {"UnknownFields", "(Extra=(A=1),Video=(Gibs=4))", FKRAGSettings()},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		WriteSavedSettings(Case.Record);
		const UKRAGGameUserSettings* Settings = LoadedSettings();
		ExpectSameRecord(Settings->GetSavedSettings(), Case.Expected);
		// The live record is compared too, since damaged text must not leave it different from the
		// saved one.
		ExpectSameRecord(Settings->LiveSettings, Case.Expected);
	}
}
