/*
 * Moves the player's video settings between the ini file, this object and the running engine.
 * LoadSettings() fills the members from the cached config, the setters change only the members,
 * and ApplySettings() pushes them to GSystemResolution, the viewport, the engine and the
 * scalability levels before saving. GSystemResolution holds the mode in effect, so the dirty
 * checks compare against it. The last confirmed values are a second copy of the mode, which
 * ResetToCurrentSettings() goes back to. Loading alone applies nothing.
 */
#include "GameFramework/GameUserSettings.h"

#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <algorithm>

IMPLEMENT_CLASS(UGameUserSettings, "/Script/Engine")

namespace
{
const TCHAR* const VSyncKey = TEXT("bUseVSync");
const TCHAR* const FrameRateLimitKey = TEXT("FrameRateLimit");
const TCHAR* const ResolutionQualityKey = TEXT("sg.ResolutionQuality");

int32 ClampResolutionSize(int32 Size)
{
	return std::clamp(Size, UGameUserSettings::MinResolutionSize, UGameUserSettings::MaxResolutionSize);
}
} // namespace

UGameUserSettings::UGameUserSettings() : UGameUserSettings(*FObjectInitializer::GetCurrent()) {}

UGameUserSettings::UGameUserSettings(const FObjectInitializer& Initializer) : Super(Initializer) {}

UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
	return GEngine ? GEngine->GetGameUserSettings() : nullptr;
}

FString UGameUserSettings::GetSettingsFilePath()
{
	return FPaths::Combine(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Config")),
	                       GGameUserSettingsIni + TEXT(".ini"));
}

bool UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	ApplyResolutionSettings(bCheckForCommandLineOverrides);
	ApplyNonResolutionSettings();
	return SaveSettings();
}

void UGameUserSettings::ApplyResolutionSettings(bool)
{
	// Clamped first, so the global mode and the viewport both get a size within range.
	ClampValues();
	GSystemResolution.ResX = ResolutionSizeX;
	GSystemResolution.ResY = ResolutionSizeY;
	GSystemResolution.WindowMode = GetFullscreenMode();
	// With no engine or viewport yet, only GSystemResolution is updated, and the dirty checks then
	// still report the mode as applied.
	if (GEngine && GEngine->GameViewport && GEngine->GameViewport->Viewport)
	{
		GEngine->GameViewport->Viewport->SetSize(ResolutionSizeX, ResolutionSizeY);
	}
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	ValidateSettings();
	GSystemResolution.bUseVSync = bUseVSync;
	if (GEngine)
	{
		GEngine->SetMaxFPS(FrameRateLimit);
	}
	Scalability::SetQualityLevels(ScalabilityQuality);
}

bool UGameUserSettings::SaveSettings()
{
	const FString Path = GetSettingsFilePath();
	// The cache may still hold the file of another saved-data directory; the other sections of this one stay.
	if (!(GConfig->GetFilePath(GGameUserSettingsIni) == Path))
	{
		GConfig->LoadFile(GGameUserSettingsIni, Path);
	}
	WriteConfig(GConfig->FindOrAddConfigFile(GGameUserSettingsIni), GetConfigSection());
	// The directory has to exist before the flush; if it cannot be made, the write is skipped and
	// the result is false.
	return FPaths::MakeDirectory(FPaths::GetPath(Path)) && GConfig->Flush(GGameUserSettingsIni);
}

void UGameUserSettings::LoadSettings(bool bForceReload)
{
	const FString Path = GetSettingsFilePath();
	// When the file is already loaded from this path it is not read again, but the values are
	// still copied from the cached config below, so edits that were never saved are overwritten.
	if (bForceReload || !bLoaded || !(GConfig->GetFilePath(GGameUserSettingsIni) == Path))
	{
		GConfig->LoadFile(GGameUserSettingsIni, Path);
		bLoaded = true;
	}
	if (const FConfigFile* const Config = GConfig->FindConfigFile(GGameUserSettingsIni))
	{
		ReadConfig(*Config, GetConfigSection());
	}
}

void UGameUserSettings::ValidateSettings()
{
	// A new object has version 0 and a file without the key leaves it there, so 0 against 1 resets
	// the values to defaults. The stamp that follows keeps later calls from wiping the player's
	// changes again.
	if (Version != CurrentVersion)
	{
		SetToDefaults();
		Version = CurrentVersion;
	}
	ClampValues();
}

bool UGameUserSettings::IsDirty() const
{
	// A changed frame rate limit or quality level does not count as dirty here.
	return IsVSyncDirty() || IsScreenResolutionDirty() || IsFullscreenModeDirty();
}

void UGameUserSettings::ResetToCurrentSettings()
{
	// The resolution and window mode come from the confirmed copy and the rest from what is in
	// effect, so a mode that was applied but never confirmed is dropped too. Only the members
	// change; the caller still has to apply them.
	FullscreenMode = LastConfirmedFullscreenMode;
	ResolutionSizeX = LastUserConfirmedResolutionSizeX;
	ResolutionSizeY = LastUserConfirmedResolutionSizeY;
	bUseVSync = GSystemResolution.bUseVSync;
	if (GEngine)
	{
		FrameRateLimit = GEngine->GetMaxFPS();
	}
	ScalabilityQuality = Scalability::GetQualityLevels();
}

void UGameUserSettings::SetToDefaults()
{
	// This is the default object of the engine's class even when called on a subclass, so values a
	// subclass adds are left alone. Version is not reset either; ValidateSettings() stamps it.
	const UGameUserSettings* const Defaults = GetDefault<UGameUserSettings>();
	bUseVSync = Defaults->bUseVSync;
	ResolutionSizeX = Defaults->ResolutionSizeX;
	ResolutionSizeY = Defaults->ResolutionSizeY;
	LastUserConfirmedResolutionSizeX = Defaults->LastUserConfirmedResolutionSizeX;
	LastUserConfirmedResolutionSizeY = Defaults->LastUserConfirmedResolutionSizeY;
	FullscreenMode = Defaults->FullscreenMode;
	LastConfirmedFullscreenMode = Defaults->LastConfirmedFullscreenMode;
	FrameRateLimit = Defaults->FrameRateLimit;
	ScalabilityQuality = Defaults->ScalabilityQuality;
}

void UGameUserSettings::ConfirmVideoMode()
{
	// Changes only the members, so the confirmed mode reaches the file with the next
	// SaveSettings().
	LastConfirmedFullscreenMode = FullscreenMode;
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
}

void UGameUserSettings::SetOverallScalabilityLevel(int32 Value)
{
	ScalabilityQuality.SetFromSingleQualityLevel(Value);
}

int32 UGameUserSettings::GetOverallScalabilityLevel() const
{
	return ScalabilityQuality.GetSingleQualityLevel();
}

void UGameUserSettings::ApplyHardwareBenchmarkResults()
{
	ScalabilityQuality.SetFromSingleQualityLevel(BenchmarkQualityLevel);
	// Set after the single level, so the resolution quality ends at its maximum whatever that call
	// left in it.
	ScalabilityQuality.ResolutionQuality = Scalability::MaxResolutionQuality;
	// The levels take effect at once, but the file keeps the old ones until SaveSettings().
	Scalability::SetQualityLevels(ScalabilityQuality);
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	ResolutionSizeX = ClampResolutionSize(Resolution.X);
	ResolutionSizeY = ClampResolutionSize(Resolution.Y);
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(LastUserConfirmedResolutionSizeX, LastUserConfirmedResolutionSizeY);
}

// The group setters change only the stored levels, which take effect with
// ApplyNonResolutionSettings().
void UGameUserSettings::SetViewDistanceQuality(int32 Value)
{
	ScalabilityQuality.ViewDistanceQuality = Scalability::ClampQualityLevel(Value);
}

void UGameUserSettings::SetAntiAliasingQuality(int32 Value)
{
	ScalabilityQuality.AntiAliasingQuality = Scalability::ClampQualityLevel(Value);
}

void UGameUserSettings::SetShadowQuality(int32 Value)
{
	ScalabilityQuality.ShadowQuality = Scalability::ClampQualityLevel(Value);
}

void UGameUserSettings::SetPostProcessingQuality(int32 Value)
{
	ScalabilityQuality.PostProcessQuality = Scalability::ClampQualityLevel(Value);
}

void UGameUserSettings::SetVisualEffectQuality(int32 Value)
{
	ScalabilityQuality.EffectsQuality = Scalability::ClampQualityLevel(Value);
}

void UGameUserSettings::SetShadingQuality(int32 Value)
{
	ScalabilityQuality.ShadingQuality = Scalability::ClampQualityLevel(Value);
}

bool UGameUserSettings::IsScreenResolutionDirty() const
{
	// One differing axis is enough: 1920 by 1080 is dirty while 1920 by 1200 is in effect.
	return ResolutionSizeX != GSystemResolution.ResX || ResolutionSizeY != GSystemResolution.ResY;
}

void UGameUserSettings::ReadConfig(const FConfigFile& Config, const FString& Section)
{
	// ReadConfig() and WriteConfig() walk the same tables, so an integer setting added to
	// GetIntegerKeys() is both loaded and saved.
	for (const FIntegerKey& Entry : GetIntegerKeys())
	{
		Config.GetInt(Section, Entry.Key, this->*Entry.Member);
	}
	for (const Scalability::FQualityGroup& Group : Scalability::GetQualityGroups())
	{
		Config.GetInt(Section, Group.Name, ScalabilityQuality.*Group.Member);
	}
	Config.GetFloat(Section, ResolutionQualityKey, ScalabilityQuality.ResolutionQuality);
	Config.GetBool(Section, VSyncKey, bUseVSync);
	Config.GetFloat(Section, FrameRateLimitKey, FrameRateLimit);
	// Comes after all the reads, so a width of 50000 in the file is already 16384 when
	// LoadSettings() returns.
	ClampValues();
}

// Values are written as they stand: a frame rate limit set to -5 and saved without applying is
// stored as -5, and becomes 0 when ReadConfig() clamps it. The keys must stay the same as those
// read, or a saved value would not come back.
void UGameUserSettings::WriteConfig(FConfigFile& Config, const FString& Section) const
{
	for (const FIntegerKey& Entry : GetIntegerKeys())
	{
		Config.SetInt(Section, Entry.Key, this->*Entry.Member);
	}
	for (const Scalability::FQualityGroup& Group : Scalability::GetQualityGroups())
	{
		Config.SetInt(Section, Group.Name, ScalabilityQuality.*Group.Member);
	}
	Config.SetFloat(Section, ResolutionQualityKey, ScalabilityQuality.ResolutionQuality);
	Config.SetBool(Section, VSyncKey, bUseVSync);
	Config.SetFloat(Section, FrameRateLimitKey, FrameRateLimit);
}

const TArray<UGameUserSettings::FIntegerKey>& UGameUserSettings::GetIntegerKeys()
{
	// Built once, on the first call. Only int32 members fit the member pointer, so the bool and
	// float settings are read and written by name instead.
	static const TArray<FIntegerKey> Keys = {
	    {TEXT("ResolutionSizeX"), &UGameUserSettings::ResolutionSizeX},
	    {TEXT("ResolutionSizeY"), &UGameUserSettings::ResolutionSizeY},
	    {TEXT("LastUserConfirmedResolutionSizeX"), &UGameUserSettings::LastUserConfirmedResolutionSizeX},
	    {TEXT("LastUserConfirmedResolutionSizeY"), &UGameUserSettings::LastUserConfirmedResolutionSizeY},
	    {TEXT("FullscreenMode"), &UGameUserSettings::FullscreenMode},
	    {TEXT("LastConfirmedFullscreenMode"), &UGameUserSettings::LastConfirmedFullscreenMode},
	    {TEXT("Version"), &UGameUserSettings::Version},
	};
	return Keys;
}

FString UGameUserSettings::GetConfigSection() const
{
	// Uses the object's actual class, so a subclass keeps all its values, the engine's included,
	// in a section of its own.
	return GetClass()->GetPathName();
}

// Runs after reading and again before applying, since setters such as SetFrameRateLimit() store
// what they are given. A width of 0 becomes 1, and a frame rate limit of 2500 becomes 1000.
void UGameUserSettings::ClampValues()
{
	ResolutionSizeX = ClampResolutionSize(ResolutionSizeX);
	ResolutionSizeY = ClampResolutionSize(ResolutionSizeY);
	LastUserConfirmedResolutionSizeX = ClampResolutionSize(LastUserConfirmedResolutionSizeX);
	LastUserConfirmedResolutionSizeY = ClampResolutionSize(LastUserConfirmedResolutionSizeY);
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(FullscreenMode);
	LastConfirmedFullscreenMode = EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
	// Negative and not-a-number limits are no limit.
	FrameRateLimit = FrameRateLimit > 0.0f ? std::min(FrameRateLimit, MaxFrameRateLimit) : 0.0f;
	ScalabilityQuality.Clamp();
}
