#pragma once

#include "Framework/KRAGSettings.h"
#include "GameFramework/GameUserSettings.h"

class UKRAGGameUserSettings;
class USoundClass;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnKRAGSettingsApplied, UKRAGGameUserSettings*);

// The game's user settings on top of the engine's: the live copy is what the game reads and the settings screen
// edits, the saved copy what was last applied and what the file stores. Applying copies live to saved group by
// group and pushes the volumes into the three sound classes; a reset copies saved back to live.
UCLASS(Config = GameUserSettings)
class UKRAGGameUserSettings : public UGameUserSettings
{
	DECLARE_CLASS_BODY(UKRAGGameUserSettings, UGameUserSettings)

public:
	// The settings version this game writes; an older record gets v-sync and an unlimited frame rate once.
	static constexpr int32 CurrentSettingsVersion = 1;

	UKRAGGameUserSettings();
	explicit UKRAGGameUserSettings(const FObjectInitializer& Initializer);

	// The engine's settings object when it is the game's; none otherwise, and then the game reads no settings.
	static UKRAGGameUserSettings* Get();

	void ApplyNonResolutionSettings() override;
	void SetOverallScalabilityLevel(int32 Value) override;
	int32 GetOverallScalabilityLevel() const override;
	bool IsDirty() const override;
	void ValidateSettings() override;
	void LoadSettings(bool bForceReload = false) override;
	void ResetToCurrentSettings() override;
	void ApplyHardwareBenchmarkResults() override;

	virtual void ApplySoundSettings();
	virtual void ApplyInputSettings();
	// Raises OnSettingsApplied, before the video group reaches the saved copy.
	virtual void ApplyGameplaySettings();

	const FKRAGSettings& GetSavedSettings() const { return SavedSettings; }
	USoundClass* GetMasterSoundClass() const { return MasterSoundClass.Get(); }
	USoundClass* GetSFXSoundClass() const { return SFXSoundClass.Get(); }
	USoundClass* GetMusicSoundClass() const { return MusicSoundClass.Get(); }

	FKRAGSettings LiveSettings;
	FOnKRAGSettingsApplied OnSettingsApplied;

protected:
	void ReadConfig(const FConfigFile& Config, const FString& Section) override;
	void WriteConfig(FConfigFile& Config, const FString& Section) const override;

	UPROPERTY(Config)
	FKRAGSettings SavedSettings;

private:
	UPROPERTY()
	TObjectPtr<USoundClass> MasterSoundClass;
	UPROPERTY()
	TObjectPtr<USoundClass> SFXSoundClass;
	UPROPERTY()
	TObjectPtr<USoundClass> MusicSoundClass;
};
