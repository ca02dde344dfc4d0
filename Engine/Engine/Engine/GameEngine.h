#pragma once

#include "CoreUObject.h"
#include "Templates/SubclassOf.h"

class AGameModeBase;
class AWorldSettings;
class FConfigFile;
class UGameInstance;
class UGameUserSettings;
class UGameViewportClient;
class UWorld;

// The classes and the first map the project configuration names.
struct FGameEngineSettings
{
	TSubclassOf<UGameInstance> GameInstanceClass;
	TSubclassOf<AGameModeBase> GameModeClass;
	TSubclassOf<AWorldSettings> WorldSettingsClass;
	UClass* GameViewportClientClass = nullptr;
	UClass* GameUserSettingsClass = nullptr;
	FString DefaultMap;

	// Reads the engine configuration; classes it names that do not exist stay unset.
	static FGameEngineSettings FromConfig(const FConfigFile& EngineConfig);
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnPostLoadMap, UWorld*);

// Owns the game instance and the current world, loads maps and runs the frame.
class UGameEngine : public UObject
{
	DECLARE_CLASS_BODY(UGameEngine, UObject)

public:
	// Creates and loads the user settings and applies what does not change the window, then creates the game
	// instance and the game viewport client, runs their Init and loads the default map.
	bool Start(const FGameEngineSettings& InSettings);
	// Loads a map now, ending the current world; false when the map is unknown.
	bool LoadMap(const FString& MapNameOrPath);
	// The map loads at the end of the frame.
	void RequestTravel(const FString& MapNameOrPath);
	// One frame: the world's frame, then travel and freeing of pending-kill objects.
	void Tick(float DeltaSeconds);
	void RequestExit() { bExitRequested = true; }
	bool IsExitRequested() const { return bExitRequested; }
	void Shutdown();

	UWorld* GetWorld() const override { return CurrentWorld.Get(); }
	UGameInstance* GetGameInstance() const { return GameInstance.Get(); }
	const FGameEngineSettings& GetSettings() const { return Settings; }
	// Of the configured class when it is a user-settings class; made at start.
	UGameUserSettings* GetGameUserSettings() const { return GameUserSettings.Get(); }
	// The frame rate the loop is held to; 0 is unlimited.
	float GetMaxFPS() const { return MaxFPS; }
	void SetMaxFPS(float NewMaxFPS) { MaxFPS = NewMaxFPS; }

	FOnPostLoadMap OnPostLoadMap;
	// Of the configured class; it outlives worlds, as the window does.
	TObjectPtr<UGameViewportClient> GameViewport;

private:
	FGameEngineSettings Settings;
	TObjectPtr<UGameInstance> GameInstance;
	TObjectPtr<UGameUserSettings> GameUserSettings;
	TObjectPtr<UWorld> CurrentWorld;
	FString PendingTravel;
	bool bExitRequested = false;
	float MaxFPS = 0.0f;
};

extern UGameEngine* GEngine;
