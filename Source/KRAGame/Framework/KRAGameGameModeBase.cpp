#include "Framework/KRAGameGameModeBase.h"

#include "Engine/World.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGSaveGame.h"
#include "Framework/RandomUtils.h"
#include "Guns/GunGenManagerComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_ABSTRACT_CLASS(AKRAGameGameModeBase, KRAGAME_PACKAGE)

AKRAGameGameModeBase::AKRAGameGameModeBase()
{
	DifficultyManager = CreateDefaultSubobject<UDifficultyManagerComponent>(TEXT("DifficultyManager"));
	GunGenManager = CreateDefaultSubobject<UGunGenManagerComponent>(TEXT("GunGenManager"));
}

void AKRAGameGameModeBase::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const UWorld* World = GetWorld();
	if (UKRAGGameInstance* GameInstance = World ? Cast<UKRAGGameInstance>(World->GetGameInstance()) : nullptr)
	{
		TakeOverRunState(*GameInstance);
	}
	++DifficultyManager->CurrentFloor;
}

void AKRAGameGameModeBase::TakeOverRunState(UKRAGGameInstance& GameInstance)
{
	bool bRunSaveLoaded = false;
	if (GameInstance.bLoadFromFile)
	{
		if (UKRAGSaveGame* Save = Cast<UKRAGSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0)))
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
			Save->MarkPendingKill();
			bRunSaveLoaded = true;
		}
		UGameplayStatics::DeleteGameInSlot(KRAGame::SaveFileSlotName, 0);
	}
	// A run save that would not load, with nothing carried, starts a fresh run rather than restoring zeros.
	if (bRunSaveLoaded || GameInstance.bHasSavedState)
	{
		GameInstance.OnLoaded.Broadcast(&GameInstance);
		GameInstance.bStateLoaded = true;
	}
	GameInstance.bLoadFromFile = false;
}

void AKRAGameGameModeBase::StartPlay()
{
	PickLevelLightColor();
	Super::StartPlay();
}

void AKRAGameGameModeBase::PickLevelLightColor()
{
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
	const bool bWasEmpty = LevelLightSuppressors.IsEmpty();
	LevelLightSuppressors.Add(FWeakObjectPtr(Object));
	if (bWasEmpty)
	{
		OnLevelLightsToggledDelegate.Broadcast(false);
	}
}

void AKRAGameGameModeBase::RemoveLevelLightSuppressor(UObject* Object)
{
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
