/*
 * Sets a level up around the run and then minds its lights. Run state goes from the save slot into
 * the game instance's carried fields, and from there to the listeners of OnLoaded; only then does
 * the floor advance. The light colour is drawn before play starts. During play, the set of
 * suppressors decides whether the level lights are on.
 */
#include "Framework/KRAGameGameModeBase.h"

#include "Engine/World.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGPlayerController.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/MusicPlayerComponent.h"
#include "Framework/RandomUtils.h"
#include "Framework/StatManagerComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_ABSTRACT_CLASS(AKRAGameGameModeBase, KRAGAME_PACKAGE)

AKRAGameGameModeBase::AKRAGameGameModeBase()
{
	DifficultyManager = CreateDefaultSubobject<UDifficultyManagerComponent>(TEXT("DifficultyManager"));
	ProcGenManager = CreateDefaultSubobject<UProcGenManagerComponent>(TEXT("ProcGenManager"));
	GunGenManager = CreateDefaultSubobject<UGunGenManagerComponent>(TEXT("GunGenManager"));
	StatManager = CreateDefaultSubobject<UStatManagerComponent>(TEXT("StatManager"));
	MusicPlayer = CreateDefaultSubobject<UMusicPlayerComponent>(TEXT("MusicPlayer"));
	SetRootComponent(MusicPlayer.Get());
	DefaultPawnClass = AKRAGCharacterBase::StaticClass();
	PlayerControllerClass = AKRAGPlayerController::StaticClass();
}

AKRAGameGameModeBase* AKRAGameGameModeBase::Get(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetAuthGameMode<AKRAGameGameModeBase>() : nullptr;
}

void AKRAGameGameModeBase::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UKRAGGameInstance* GameInstance = UKRAGGameInstance::Get(this))
	{
		TakeOverRunState(*GameInstance);
	}
	// Has to follow the takeover, so that the count starts from the restored floor: a save holding
	// floor 3 is played as floor 4.
	DifficultyManager->AdvanceFloor();
}

void AKRAGameGameModeBase::TakeOverRunState(UKRAGGameInstance& GameInstance)
{
	const bool bRunSaveAsked = GameInstance.bLoadFromFile;
	const bool bRunSaveLoaded = bRunSaveAsked && LoadRunSave(GameInstance);
	if (bRunSaveAsked)
	{
		// Deleted after reading, whether or not it loaded, so a run save can be resumed once only.
		UGameplayStatics::DeleteGameInSlot(KRAGame::SaveFileSlotName, 0);
	}
	// State carried from an earlier level also counts, even when the requested save failed to
	// load. With no request and nothing carried, neither branch runs and bStateLoaded keeps its
	// value.
	if (bRunSaveLoaded || GameInstance.bHasSavedState)
	{
		GameInstance.OnLoaded.Broadcast(&GameInstance);
		GameInstance.bStateLoaded = true;
	}
	else if (bRunSaveAsked)
	{
		// A run save that would not load, with nothing carried, starts a fresh run: whatever an earlier level left
		// restored is stale, and the floor the manager took from it at creation goes too.
		GameInstance.bStateLoaded = false;
		DifficultyManager->ForgetCarriedFloor();
	}
	GameInstance.bLoadFromFile = false;
}

bool AKRAGameGameModeBase::LoadRunSave(UKRAGGameInstance& GameInstance)
{
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0);
	// The cast passes null through, so an empty slot and a save of another class both end as
	// false.
	const UKRAGSaveGame* Save = Cast<UKRAGSaveGame>(Loaded);
	if (Save)
	{
		GameInstance.CarriedFloorNumber = Save->FloorNumber;
		GameInstance.CarriedFirstGun = Save->FirstGun;
		GameInstance.CarriedSecondGun = Save->SecondGun;
		GameInstance.CarriedScore = Save->Score;
		GameInstance.CarriedHealth = static_cast<float>(Save->Health);
		GameInstance.bCarriedFirstGunEquipped = Save->bFirstGunEquipped;
		GameInstance.CarriedTotalEnemiesKilled = Save->TotalEnemiesKilled;
		GameInstance.CarriedTotalTimeTaken = Save->TotalTimeTaken;
		GameInstance.CarriedDiscoveredGunNames = Save->DiscoveredGunNames;
	}
	// A save of another class is no run save, and nothing else will ever hold it.
	if (Loaded)
	{
		Loaded->MarkPendingKill();
	}
	// Save points to the object just marked, so it is only tested for null here, not read.
	return Save != nullptr;
}

void AKRAGameGameModeBase::StartPlay()
{
	// Comes first because the engine's StartPlay sets off the actors' BeginPlay, which may already
	// ask for the colour.
	PickLevelLightColor();
	Super::StartPlay();
}

void AKRAGameGameModeBase::PickLevelLightColor()
{
	// The order of the two draws is part of the result: swapping them changes the colour a seed
	// gives. Fractions 0.5 and 0.25 make saturation 0.275 and hue 90; saturation stays between
	// 0.15 and 0.4, at full brightness.
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	const float SaturationFraction = Stream.GetFraction();
	const float HueFraction = Stream.GetFraction();
	LevelLightColorHSV = FLinearColor(360.0f * HueFraction, 0.15f + 0.25f * SaturationFraction, 1.0f, 1.0f);
	LevelLightColor = LevelLightColorHSV.HSVToLinearRGB();
}

void AKRAGameGameModeBase::AddLevelLightSuppressor(UObject* Object)
{
	if (!Object)
	{
		return;
	}
	// Read before the add, so that only the first suppressor announces the lights going off.
	const bool bWasEmpty = LevelLightSuppressors.IsEmpty();
	LevelLightSuppressors.Add(FWeakObjectPtr(Object));
	if (bWasEmpty)
	{
		OnLevelLightsToggledDelegate.Broadcast(false);
	}
}

void AKRAGameGameModeBase::RemoveLevelLightSuppressor(UObject* Object)
{
	// Without the empty check, a stray removal would announce lights on that were never off.
	if (!Object || LevelLightSuppressors.IsEmpty())
	{
		return;
	}
	LevelLightSuppressors.Remove(FWeakObjectPtr(Object));
	if (LevelLightSuppressors.IsEmpty())
	{
		OnLevelLightsToggledDelegate.Broadcast(true);
	}
}
