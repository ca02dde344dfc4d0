/*
 * Runs the game from configuration to shutdown. FromConfig turns configured names into classes and
 * a first map, Start builds the long-lived objects from them and loads that map, and Tick advances
 * the world each frame. LoadMap replaces the world: it tears down the old one, fills the new one
 * through a registered level factory, then brings up the game mode and begins play. Start has to
 * come first, because LoadMap refuses to work without a game instance.
 */
#include "Engine/GameEngine.h"

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LevelRegistry.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigFile.h"

IMPLEMENT_CLASS(UGameEngine, "/Script/Engine")

UGameEngine* GEngine = nullptr;

namespace
{
// Null covers a missing key as well as a class that did not load, so callers need only one
// fallback.
UClass* ConfiguredClass(const FConfigFile& Config, const TCHAR* Section, const TCHAR* Key)
{
	FString Path;
	return Config.GetString(Section, Key, Path) ? StaticLoadClass(nullptr, nullptr, *Path) : nullptr;
}

// A configured class of the wrong kind is no configuration: the engine's own class stands in.
UClass* ConfiguredClassOr(UClass* Configured, UClass* BaseClass)
{
	return Configured && Configured->IsChildOf(BaseClass) ? Configured : BaseClass;
}
} // namespace

FGameEngineSettings FGameEngineSettings::FromConfig(const FConfigFile& EngineConfig)
{
	const TCHAR* MapsSection = TEXT("/Script/EngineSettings.GameMapsSettings");
	const TCHAR* EngineSection = TEXT("/Script/Engine.Engine");
	FGameEngineSettings Settings;
	Settings.GameInstanceClass = ConfiguredClass(EngineConfig, MapsSection, TEXT("GameInstanceClass"));
	Settings.GameModeClass = ConfiguredClass(EngineConfig, MapsSection, TEXT("GlobalDefaultGameMode"));
	Settings.WorldSettingsClass = ConfiguredClass(EngineConfig, EngineSection, TEXT("WorldSettingsClassName"));
	Settings.GameViewportClientClass =
	    ConfiguredClass(EngineConfig, EngineSection, TEXT("GameViewportClientClassName"));
	Settings.GameUserSettingsClass = ConfiguredClass(EngineConfig, EngineSection, TEXT("GameUserSettingsClassName"));
	EngineConfig.GetString(MapsSection, TEXT("GameDefaultMap"), Settings.DefaultMap);
	return Settings;
}

bool UGameEngine::Start(const FGameEngineSettings& InSettings)
{
	Settings = InSettings;
	GameUserSettings = NewObject<UGameUserSettings>(
	    this, ConfiguredClassOr(Settings.GameUserSettingsClass, UGameUserSettings::StaticClass()));
	// Loaded and applied before the game instance exists, so its Init already finds the user's
	// settings in place.
	GameUserSettings->LoadSettings();
	GameUserSettings->ApplyNonResolutionSettings();
	UClass* InstanceClass =
	    Settings.GameInstanceClass ? Settings.GameInstanceClass.Get() : UGameInstance::StaticClass();
	GameInstance = NewObject<UGameInstance>(this, InstanceClass);
	GameInstance->Init();
	GameViewport = NewObject<UGameViewportClient>(
	    this, ConfiguredClassOr(Settings.GameViewportClientClass, UGameViewportClient::StaticClass()));
	GameViewport->Init(GameInstance.Get());
	return LoadMap(Settings.DefaultMap);
}

bool UGameEngine::LoadMap(const FString& MapNameOrPath)
{
	const FLevelRegistry::FLevelFactory* Factory = FLevelRegistry::Get().Find(MapNameOrPath);
	// Checked before anything is torn down, so an unknown map leaves the current world running.
	if (!Factory || !GameInstance)
	{
		return false;
	}
	if (UWorld* OldWorld = CurrentWorld.Get())
	{
		// Actors end play while the game instance still points to their world; only then is it
		// cleared.
		OldWorld->TearDown(EEndPlayReason::LevelTransition);
		GameInstance->SetWorld(nullptr);
		CollectGarbage();
	}
	UWorld* World = UWorld::CreateWorld(GameInstance.Get(), FLevelRegistry::Get().ResolvePackagePath(MapNameOrPath));
	CurrentWorld = World;
	// Set before any actor is placed, so code that looks up the world through the game instance
	// while the level is built finds the new one.
	GameInstance->SetWorld(World);

	UClass* SettingsClass =
	    Settings.WorldSettingsClass ? Settings.WorldSettingsClass.Get() : AWorldSettings::StaticClass();
	// The world settings are placed before the factory runs, so they exist while the level is
	// being built; their game mode is read only afterwards.
	World->SetWorldSettings(Cast<AWorldSettings>(World->PlaceActor(SettingsClass, FTransform::Identity)));
	FLevelBuilder Builder(World, World->GetPersistentLevel());
	(*Factory)(Builder);
	World->InitializeActorsForPlay();

	const AWorldSettings* WorldSettings = World->GetWorldSettings();
	UClass* GameModeClass = WorldSettings && WorldSettings->DefaultGameMode ? WorldSettings->DefaultGameMode.Get()
	                                                                        : Settings.GameModeClass.Get();
	// The world knows its game mode before the game mode initialises its components.
	AGameModeBase* GameMode = World->SpawnActorDeferred<AGameModeBase>(GameModeClass, FTransform::Identity);
	World->SetGameMode(GameMode);
	if (GameMode)
	{
		GameMode->FinishSpawning(FTransform::Identity);
		GameMode->Login();
		GameMode->StartPlay();
	}
	else
	{
		// With no game mode to call StartPlay, the world is started directly.
		World->BeginPlay();
	}
	OnPostLoadMap.Broadcast(World);
	return true;
}

void UGameEngine::RequestTravel(const FString& MapNameOrPath)
{
	// A later request in the same frame replaces an earlier one, and an empty name cancels it.
	PendingTravel = MapNameOrPath;
}

void UGameEngine::Tick(float DeltaSeconds)
{
	++GFrameCounter;
	if (UWorld* World = CurrentWorld.Get())
	{
		World->Tick(DeltaSeconds);
	}
	// Travel waits until the world's tick has returned, so an actor that asks for it does not end
	// the world that is still ticking it.
	if (!PendingTravel.IsEmpty())
	{
		const FString Destination = PendingTravel;
		// Cleared before loading, so a request made while the new map starts is kept for the next
		// frame rather than wiped.
		PendingTravel.Empty();
		LoadMap(Destination);
	}
	CollectGarbage();
}

void UGameEngine::Shutdown()
{
	if (UWorld* World = CurrentWorld.Get())
	{
		// The world ends before the game instance shuts down, so actors can still use the instance
		// as they end play.
		World->TearDown(EEndPlayReason::Quit);
	}
	if (GameInstance)
	{
		GameInstance->Shutdown();
		GameInstance->SetWorld(nullptr);
	}
	CollectGarbage();
}
