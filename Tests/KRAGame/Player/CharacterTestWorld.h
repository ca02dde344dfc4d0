#pragma once

#include "Blueprint/UserWidget.h"
#include "Blueprints/BP_KRAGCharacter.h"
#include "Blueprints/BP_KRAGGameMode.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Floors/PickupBase.h"
#include "Framework/KRAGPlayerController.h"
#include "Input/InputDevice.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Support/GameEngineFixture.h"
#include "UI/KRAGPlayerHudBase.h"

class UCharacterMovementComponent;
class UGunComponent;
class UKRAGCharMovementComponent;
class USoundBase;

// The pause menu the tests give the player: the project has none of its own yet.
class UCharacterTestPauseMenu : public UUserWidget
{
	DECLARE_CLASS_BODY(UCharacterTestPauseMenu, UUserWidget)
};

// A HUD laid out as a pickup slot alone.
class UCharacterTestHud : public UKRAGPlayerHudBase
{
	DECLARE_CLASS_BODY(UCharacterTestHud, UKRAGPlayerHudBase)

protected:
	void BuildWidgetTree() override;
};

class UCharacterTestPickupInfo : public UUserWidget
{
	DECLARE_CLASS_BODY(UCharacterTestPickupInfo, UUserWidget)
};

// A pickup that shows a new information widget each time it is asked and notes who collected it.
class ACharacterTestPickup : public APickupBase
{
	DECLARE_CLASS_BODY(ACharacterTestPickup, APickupBase)

public:
	UWidget* CreatePickupInfoWidget() override;
	bool OnPickedUp(AActor* Picker) override;

	TArray<UWidget*> InfoWidgets;
	TArray<AActor*> Pickers;
};

// The project's player with a pause menu and a HUD, noting which of its guns changed, in order.
class ACharacterTestCharacter : public ABP_KRAGCharacter
{
	DECLARE_CLASS_BODY(ACharacterTestCharacter, ABP_KRAGCharacter)

public:
	ACharacterTestCharacter();

	void SetGunTextureRenderTarget(UTextureRenderTarget2D* Target) { GunTextureRenderTarget = Target; }
	UTextureRenderTarget2D* GetGunTextureRenderTarget() const { return GunTextureRenderTarget.Get(); }
	void SetGunDrawPlaneMaterial(UMaterialInstanceDynamic* Material) { GunDrawPlaneMaterial = Material; }

	// "Primary" or "Secondary" for each gun change.
	TArray<FString> GunChanges;
	// The wall run the view reads when a test stages one; otherwise the view reads the movement's own.
	TOptional<FWallRunView> WallRun;

protected:
	FWallRunView GetWallRunView() const override { return WallRun ? *WallRun : Super::GetWallRunView(); }
};

class ACharacterTestGameMode : public ABP_KRAGGameMode
{
	DECLARE_CLASS_BODY(ACharacterTestGameMode, ABP_KRAGGameMode)

public:
	ACharacterTestGameMode();
};

// The engine booted as the program boots it, with the project's input mappings, world settings and viewport
// client, on the level made for trying the player out; the player is the test character.
class FCharacterTestWorld : public FGameEngineFixture
{
protected:
	void SetUp() override;
	void TearDown() override;

	void StartLevel(const TCHAR* MapName = TEXT("/Game/Levels/PlayerTest"),
	                UClass* GameModeClass = ACharacterTestGameMode::StaticClass());
	ACharacterTestCharacter* Character() const;
	AKRAGPlayerController* Controller() const;
	void RunFrame() { RunFrames(1); }
	// Times the sound started playing in the current world.
	int32 CountPlays(const USoundBase* Sound) const;
	// User widgets of the class on the current world's screen.
	int32 CountWidgets(UClass* WidgetClass) const;

	TUniquePtr<FInputDevice> Device;
	// The engine's own settings class unless a test names the game's, whose values the player then reads.
	UClass* GameUserSettingsClass = nullptr;
};

// The test world on the level made for the wall run, the player standing at its start facing +X.
class FWallRunTestWorld : public FCharacterTestWorld
{
protected:
	void SetUp() override;

	ACharacterTestCharacter* Player = nullptr;
	UKRAGCharMovementComponent* Movement = nullptr;
};

// The test level with the player landed on its floor.
class FCharacterOnFloorWorld : public FCharacterTestWorld
{
protected:
	void SetUp() override;

	ACharacterTestCharacter* Player = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};
