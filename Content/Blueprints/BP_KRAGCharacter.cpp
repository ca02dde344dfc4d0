#include "Blueprints/BP_KRAGCharacter.h"

#include "Blueprints/BP_PlayerHurtShake.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Player/KRAGCharMovementComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/AssetRegistry.h"

IMPLEMENT_CONTENT_CLASS(ABP_KRAGCharacter, "/Game/Blueprints/BP_KRAGCharacter", "BP_KRAGCharacter_C")

namespace
{
const TAssetRegistration<USoundWave> WeaponSwitch(TEXT("/Game/Player/Audio/S_WeaponSwitch.S_WeaponSwitch"),
                                                  [](USoundWave& Sound) { Sound.Duration = 0.3f; });
const TAssetRegistration<USoundWave> Hurt(TEXT("/Game/Player/Audio/S_Hurt.S_Hurt"),
                                          [](USoundWave& Sound) { Sound.Duration = 0.5f; });
const TAssetRegistration<UTextureRenderTarget2D> GunView(TEXT("/Game/Player/RT_GunView.RT_GunView"),
                                                         [](UTextureRenderTarget2D&) {});
} // namespace

ABP_KRAGCharacter::ABP_KRAGCharacter()
{
	WeaponSwitchSound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Player/Audio/S_WeaponSwitch.S_WeaponSwitch"));
	GunTextureRenderTarget = LoadObject<UTextureRenderTarget2D>(nullptr, TEXT("/Game/Player/RT_GunView.RT_GunView"));
	HurtSound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Player/Audio/S_Hurt.S_Hurt"));
	PitchMultiplierDelta = 0.15f;
	CameraShakeClass = UBP_PlayerHurtShake::StaticClass();
	HudDisableLevels.Add(TSoftObjectPtr<UWorld>(FSoftObjectPath(TEXT("/Game/Levels/MainMenu.MainMenu"))));

	// The guns dip out of view at a switch and come back within a third of a second.
	FRichCurve& SwitchOffset = GunSwitchVerticalOffset.EditorCurveData;
	SwitchOffset.AddKey(0.0f, 1.0f);
	SwitchOffset.AddKey(0.3f, 0.0f);

	BaseEyeHeight = 64.0f;
	CrouchedEyeHeight = 32.0f;
	JumpMaxCount = 1;
	JumpMaxHoldTime = 0.2f;

	UKRAGCharMovementComponent* Movement = GetKRAGCharMovement();
	Movement->NavAgentProps.bCanCrouch = true;
	Movement->MaxWalkSpeed = 900.0f;
	Movement->MaxWalkSpeedCrouched = 450.0f;
	Movement->CrouchedHalfHeight = 44.0f;
	Movement->JumpZVelocity = 500.0f;
	Movement->AirControl = 0.3f;
	Movement->GroundFriction = 8.0f;
	Movement->BrakingDecelerationWalking = 4096.0f;
	Movement->MaxStepHeight = 45.0f;
	Movement->WallRunSpeed = 1200.0f;
	Movement->WallRunJumpXYVelocity = 1000.0f;
	Movement->WallRunStickyInitial = 1.0f;
	// A run at full speed lasts two seconds, a slower one longer.
	FRichCurve& StickTime = Movement->WallRunMaxStickTime.EditorCurveData;
	StickTime.AddKey(0.0f, 3.0f);
	StickTime.AddKey(1.0f, 2.0f);
}
