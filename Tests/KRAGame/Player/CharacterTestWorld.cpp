/*
 * Sets up and takes down the engine, level and input device that the player tests run on, and
 * defines the test character, game mode, HUD and pickup. The base SetUp only loads the input
 * mappings; the engine starts in StartLevel, which the two derived worlds call in their own SetUp
 * and other tests call themselves. The lookups and counters go to the current world at each call,
 * so they stay right after a reload. The derived worlds also run frames until the player stands on
 * the ground.
 */
#include "CharacterTestWorld.h"

#include "AudioDevice.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/NamedSlot.h"
#include "Engine/GameEngine.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGGameViewportClient.h"
#include "Framework/KRAGWorldSettings.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/GunComponent.h"
#include "Input/InputSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigFile.h"
#include "Player/KRAGCharMovementComponent.h"

IMPLEMENT_CLASS(UCharacterTestPauseMenu, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ACharacterTestCharacter, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ACharacterTestGameMode, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UCharacterTestHud, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UCharacterTestPickupInfo, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ACharacterTestPickup, "/Script/KRAGameTests")

void UCharacterTestHud::BuildWidgetTree()
{
	UCanvasPanel* Root = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Root;
	Root->AddChild(WidgetTree->ConstructWidget<UNamedSlot>(UNamedSlot::StaticClass(), TEXT("PickupInfoSlot")));
}

UWidget* ACharacterTestPickup::CreatePickupInfoWidget()
{
	// Earlier widgets are kept, so the length of the array tells how often the pickup was asked.
	InfoWidgets.Add(CreateWidget<UCharacterTestPickupInfo>(GetWorld(), UCharacterTestPickupInfo::StaticClass()));
	return InfoWidgets.Last();
}

bool ACharacterTestPickup::OnPickedUp(AActor* Picker)
{
	Pickers.Add(Picker);
	return true;
}

ACharacterTestCharacter::ACharacterTestCharacter()
{
	PauseMenuWidgetClass = UCharacterTestPauseMenu::StaticClass();
	PlayerHudWidgetClass = UCharacterTestHud::StaticClass();
	// Bound in the constructor so that gun changes made while play begins are logged too.
	GetGunComponent()->OnGunChanged.AddLambda([this](TWeakObjectPtr<UGunComponent>) { GunChanges.Add("Primary"); });
	GetSecondaryGunComponent()->OnGunChanged.AddLambda([this](TWeakObjectPtr<UGunComponent>)
	                                                   { GunChanges.Add("Secondary"); });
}

ACharacterTestGameMode::ACharacterTestGameMode()
{
	DefaultPawnClass = ACharacterTestCharacter::StaticClass();
}

void FCharacterTestWorld::SetUp()
{
	FConfigFile InputConfig;
	ASSERT_TRUE(InputConfig.Read(FString(KRA_PROJECT_DIR) + TEXT("/Config/DefaultInput.ini")));
	ASSERT_TRUE(UInputSettings::GetInputSettings()->LoadConfig(InputConfig));
}

void FCharacterTestWorld::TearDown()
{
	// The device was made for the player controller, so it goes before the fixture takes the
	// engine down.
	Device.reset();
	FGameEngineFixture::TearDown();
	// The input settings object is reached without a running engine and is shared between tests,
	// so an empty config is loaded over the project's mappings.
	UInputSettings::GetInputSettings()->LoadConfig(FConfigFile());
}

void FCharacterTestWorld::StartLevel(const TCHAR* MapName, UClass* GameModeClass)
{
	FGameEngineSettings Settings;
	Settings.GameInstanceClass = UKRAGGameInstance::StaticClass();
	Settings.GameModeClass = GameModeClass;
	Settings.WorldSettingsClass = AKRAGWorldSettings::StaticClass();
	Settings.GameViewportClientClass = UKRAGGameViewportClient::StaticClass();
	Settings.GameUserSettingsClass = GameUserSettingsClass;
	Settings.DefaultMap = MapName;
	ASSERT_TRUE(StartEngine(Settings));
	ASSERT_NE(Controller(), nullptr);
	ASSERT_NE(Character(), nullptr);
	// A second StartLevel within a test replaces the device, since the old one is tied to the
	// former controller.
	Device = MakeUnique<FInputDevice>(Controller());
}

ACharacterTestCharacter* FCharacterTestWorld::Character() const
{
	// Null when there is no pawn, and also when the pawn is of another class, as a different game
	// mode may spawn.
	return Cast<ACharacterTestCharacter>(UGameplayStatics::GetPlayerPawn(GetWorld(), 0));
}

AKRAGPlayerController* FCharacterTestWorld::Controller() const
{
	return Cast<AKRAGPlayerController>(UGameplayStatics::GetPlayerController(GetWorld(), 0));
}

int32 FCharacterTestWorld::CountPlays(const USoundBase* Sound) const
{
	const FAudioDevice* Audio = FAudioDevice::Get(GetWorld());
	// A missing audio device or a null sound counts as 0 plays. Without the null test, a record
	// whose own sound pointer reads null would match.
	if (!Audio || !Sound)
	{
		return 0;
	}
	return Audio->GetPlayedSounds()
	    .FilterByPredicate([Sound](const FPlayedSound& Played) { return Played.Sound.Get() == Sound; })
	    .Num();
}

int32 FCharacterTestWorld::CountWidgets(UClass* WidgetClass) const
{
	TArray<UUserWidget*> Found;
	// The last argument keeps the search to top-level widgets, so one nested inside another is not
	// counted.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(GetWorld(), Found, WidgetClass, true);
	return Found.Num();
}

void FWallRunTestWorld::SetUp()
{
	FCharacterTestWorld::SetUp();
	StartLevel(TEXT("/Game/Levels/WallRunTest"));
	Player = Character();
	Movement = Player->GetKRAGCharMovement();
	ASSERT_NE(Movement, nullptr);
	RunFrames(30);
	// A fatal failure during SetUp skips the test body, so no wall-run test begins with the player
	// in the air.
	ASSERT_TRUE(Movement->IsMovingOnGround());
}

void FCharacterOnFloorWorld::SetUp()
{
	FCharacterTestWorld::SetUp();
	StartLevel();
	Player = Character();
	Movement = Player->GetCharacterMovement();
	// Down from the player start onto the floor.
	RunFrames(60);
	ASSERT_TRUE(Movement->IsMovingOnGround());
}
