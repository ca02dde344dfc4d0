/*
 * Takes the game's settings through loading, validating, applying and storing, on top of the
 * engine's own. Config text is parsed into the saved copy, which LoadSettings makes live; edits
 * then stay in the live copy until their group is applied. Audio, input and gameplay can each be
 * applied alone, while video and version are copied only by ApplyNonResolutionSettings.
 */
#include "Framework/KRAGGameUserSettings.h"

#include "Engine/GameEngine.h"
#include "KRAGame.h"
#include "Misc/ConfigFile.h"
#include "Sound/SoundClass.h"

IMPLEMENT_CLASS(UKRAGGameUserSettings, KRAGAME_PACKAGE)

namespace
{
const TCHAR* const SavedSettingsKey = TEXT("SavedSettings");

void SetVolume(USoundClass* SoundClass, float Volume)
{
	// A sound class that did not load is skipped, so the other volumes still apply.
	if (SoundClass)
	{
		SoundClass->Properties.Volume = Volume;
	}
}
} // namespace

// Forwards the initializer of the object under construction, so the sound classes are loaded in
// one place.
UKRAGGameUserSettings::UKRAGGameUserSettings() : UKRAGGameUserSettings(*FObjectInitializer::GetCurrent()) {}

UKRAGGameUserSettings::UKRAGGameUserSettings(const FObjectInitializer& Initializer) : Super(Initializer)
{
	MasterSoundClass = LoadObject<USoundClass>(nullptr, TEXT("/Game/Audio/KRAG_Master.KRAG_Master"));
	MusicSoundClass = LoadObject<USoundClass>(nullptr, TEXT("/Game/Audio/KRAG_Music.KRAG_Music"));
	SFXSoundClass = LoadObject<USoundClass>(nullptr, TEXT("/Game/Audio/KRAG_SFX.KRAG_SFX"));
}

UKRAGGameUserSettings* UKRAGGameUserSettings::Get()
{
	return Cast<UKRAGGameUserSettings>(GetGameUserSettings());
}

void UKRAGGameUserSettings::ApplyNonResolutionSettings()
{
	Super::ApplyNonResolutionSettings();
	ApplySoundSettings();
	ApplyInputSettings();
	ApplyGameplaySettings();
	// Copied after the broadcast in ApplyGameplaySettings, so a listener can still see which video
	// values are about to change.
	SavedSettings.Video = LiveSettings.Video;
	SavedSettings.Version = LiveSettings.Version;
}

void UKRAGGameUserSettings::SetOverallScalabilityLevel(int32 Value)
{
	Super::SetOverallScalabilityLevel(Value);
	// The level the engine's groups took, not the one asked for: a byte of an out-of-range level would name
	// another level or none.
	LiveSettings.Video.DestructionQuality = static_cast<EScalabilityLevel>(Scalability::ClampQualityLevel(Value));
}

// Returns the engine's level only when the destruction quality agrees with it. Engine groups at 3
// with destruction at 1 give -1, the value for mixed levels.
int32 UKRAGGameUserSettings::GetOverallScalabilityLevel() const
{
	const int32 Level = Super::GetOverallScalabilityLevel();
	return static_cast<uint8>(LiveSettings.Video.DestructionQuality) == static_cast<uint8>(Level) ? Level : -1;
}

bool UKRAGGameUserSettings::IsDirty() const
{
	// The limit the engine runs with; without an engine it counts as 0.
	const float MaxFPS = GEngine ? GEngine->GetMaxFPS() : 0.0f;
	return Super::IsDirty() || LiveSettings.Version != SavedSettings.Version ||
	       LiveSettings.HasDifferentValues(SavedSettings) ||
	       FMath::Abs(GetFrameRateLimit() - MaxFPS) > FKRAGSettings::ValueTolerance;
}

void UKRAGGameUserSettings::ValidateSettings()
{
	Super::ValidateSettings();
	if (LiveSettings.Version < CurrentSettingsVersion)
	{
		SetVSyncEnabled(true);
		SetFrameRateLimit(0.0f);
		// Raising the live version keeps later calls from overriding the player's choices, and
		// makes IsDirty true while the saved copy holds the older version.
		LiveSettings.Version = CurrentSettingsVersion;
	}
}

void UKRAGGameUserSettings::LoadSettings(bool bForceReload)
{
	Super::LoadSettings(bForceReload);
	// Replaces the live copy, so edits that were not applied are lost.
	LiveSettings = SavedSettings;
}

void UKRAGGameUserSettings::ResetToCurrentSettings()
{
	Super::ResetToCurrentSettings();
	LiveSettings = SavedSettings;
	// Applied again so that the sound classes and the listeners get the restored values.
	ApplyNonResolutionSettings();
}

void UKRAGGameUserSettings::ApplyHardwareBenchmarkResults()
{
	Super::ApplyHardwareBenchmarkResults();
	// Destruction quality follows the view distance level that the benchmark chose.
	LiveSettings.Video.DestructionQuality = static_cast<EScalabilityLevel>(GetViewDistanceQuality());
}

void UKRAGGameUserSettings::ApplySoundSettings()
{
	SavedSettings.Audio = LiveSettings.Audio;
	SetVolume(MasterSoundClass.Get(), LiveSettings.Audio.MasterVolume);
	SetVolume(SFXSoundClass.Get(), LiveSettings.Audio.SFXVolume);
	SetVolume(MusicSoundClass.Get(), LiveSettings.Audio.MusicVolume);
}

void UKRAGGameUserSettings::ApplyInputSettings()
{
	SavedSettings.Input = LiveSettings.Input;
}

void UKRAGGameUserSettings::ApplyGameplaySettings()
{
	SavedSettings.Gameplay = LiveSettings.Gameplay;
	OnSettingsApplied.Broadcast(this);
}

void UKRAGGameUserSettings::ReadConfig(const FConfigFile& Config, const FString& Section)
{
	Super::ReadConfig(Config, Section);
	FString Text;
	// Without the key, SavedSettings keeps the values it had.
	if (Config.GetString(Section, SavedSettingsKey, Text))
	{
		SavedSettings = FKRAGSettings::FromConfigText(Text);
	}
}

void UKRAGGameUserSettings::WriteConfig(FConfigFile& Config, const FString& Section) const
{
	Super::WriteConfig(Config, Section);
	// Stores the saved copy, so edits that were not applied stay out of the file.
	Config.SetString(Section, SavedSettingsKey, SavedSettings.ToConfigText());
}
