#pragma once

#include "CoreUObject.h"
#include "Engine/SystemResolution.h"
#include "Math/IntPoint.h"
#include "Scalability.h"

class FConfigFile;

// The player's video settings, kept in Saved/Config/GameUserSettings.ini under the section of the object's class.
// The engine makes one object of the configured class at start, loads it and applies what does not change the
// window; the settings screen edits it and applies or discards. A game adds its own values by overriding the
// config read and write.
class UGameUserSettings : public UObject
{
	DECLARE_CLASS_BODY(UGameUserSettings, UObject)

public:
	// Raised when a stored engine settings version differs from this one: its values are not trusted.
	static constexpr int32 CurrentVersion = 1;
	static constexpr int32 MinResolutionSize = 1;
	// Beyond any window; keeps a damaged file from asking for one.
	static constexpr int32 MaxResolutionSize = 16384;
	// Frames per second the engine holds back to; 0 is unlimited.
	static constexpr float MaxFrameRateLimit = 1000.0f;

	UGameUserSettings();
	explicit UGameUserSettings(const FObjectInitializer& Initializer);

	// The engine's object; none before the engine starts.
	static UGameUserSettings* GetGameUserSettings();
	// "<SavedDir>/Config/GameUserSettings.ini".
	static FString GetSettingsFilePath();

	// The resolution, then the rest, then the file.
	virtual bool ApplySettings(bool bCheckForCommandLineOverrides);
	virtual void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	virtual void ApplyNonResolutionSettings();
	// Writes the file; false when it could not be written, which leaves the previous file as it was.
	virtual bool SaveSettings();
	// Reads the file (once, unless forced); a missing, damaged or foreign file and any unreadable value leave the
	// values as they are.
	virtual void LoadSettings(bool bForceReload = false);
	// Brings every value within what can be applied.
	virtual void ValidateSettings();
	// Whether the settings differ from the video mode in effect.
	virtual bool IsDirty() const;
	// Drops unapplied video changes: the last confirmed mode and the levels in effect.
	virtual void ResetToCurrentSettings();
	virtual void SetToDefaults();
	// Makes the current resolution and window mode the ones a reset returns to.
	void ConfirmVideoMode();

	virtual void SetOverallScalabilityLevel(int32 Value);
	virtual int32 GetOverallScalabilityLevel() const;
	// This headless machine has nothing to measure: the results are a fixed level for every group.
	virtual void ApplyHardwareBenchmarkResults();
	static constexpr int32 BenchmarkQualityLevel = 2;

	void SetScreenResolution(FIntPoint Resolution);
	FIntPoint GetScreenResolution() const { return FIntPoint(ResolutionSizeX, ResolutionSizeY); }
	FIntPoint GetLastConfirmedScreenResolution() const;
	void SetFullscreenMode(EWindowMode::Type Mode) { FullscreenMode = Mode; }
	EWindowMode::Type GetFullscreenMode() const { return EWindowMode::ConvertIntToWindowMode(FullscreenMode); }
	void SetVSyncEnabled(bool bEnable) { bUseVSync = bEnable; }
	bool IsVSyncEnabled() const { return bUseVSync; }
	void SetFrameRateLimit(float NewLimit) { FrameRateLimit = NewLimit; }
	float GetFrameRateLimit() const { return FrameRateLimit; }

	// The group setters clamp to the groups' range.
	void SetViewDistanceQuality(int32 Value);
	int32 GetViewDistanceQuality() const { return ScalabilityQuality.ViewDistanceQuality; }
	void SetAntiAliasingQuality(int32 Value);
	void SetShadowQuality(int32 Value);
	void SetPostProcessingQuality(int32 Value);
	void SetVisualEffectQuality(int32 Value);
	void SetShadingQuality(int32 Value);
	const Scalability::FQualityLevels& GetScalabilityQuality() const { return ScalabilityQuality; }

	bool IsVSyncDirty() const { return bUseVSync != GSystemResolution.bUseVSync; }
	bool IsScreenResolutionDirty() const;
	bool IsFullscreenModeDirty() const { return GetFullscreenMode() != GSystemResolution.WindowMode; }

protected:
	// The config values under Section; each override reads or writes its own after the engine's.
	virtual void ReadConfig(const FConfigFile& Config, const FString& Section);
	virtual void WriteConfig(FConfigFile& Config, const FString& Section) const;

	UPROPERTY(Config)
	bool bUseVSync = false;
	UPROPERTY(Config)
	int32 ResolutionSizeX = 1920;
	UPROPERTY(Config)
	int32 ResolutionSizeY = 1080;
	UPROPERTY(Config)
	int32 LastUserConfirmedResolutionSizeX = 1920;
	UPROPERTY(Config)
	int32 LastUserConfirmedResolutionSizeY = 1080;
	UPROPERTY(Config)
	int32 FullscreenMode = EWindowMode::Windowed;
	UPROPERTY(Config)
	int32 LastConfirmedFullscreenMode = EWindowMode::Windowed;
	UPROPERTY(Config)
	int32 Version = 0;
	UPROPERTY(Config)
	float FrameRateLimit = 0.0f;
	UPROPERTY(Config)
	Scalability::FQualityLevels ScalabilityQuality;

private:
	struct FIntegerKey
	{
		const TCHAR* Key;
		int32 UGameUserSettings::*Member;
	};
	static const TArray<FIntegerKey>& GetIntegerKeys();

	FString GetConfigSection() const;
	// Every value within what can be applied, so that nothing read from a file is applied as it stands.
	void ClampValues();

	bool bLoaded = false;
};
