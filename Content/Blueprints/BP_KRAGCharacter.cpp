#include "Blueprints/BP_KRAGCharacter.h"

#include "Blueprints/BP_PlayerHurtShake.h"
#include "Components/CapsuleComponent.h"
#include "Engine/TextureRenderTarget2D.h"
#include "KRAGame.h"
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
	// Enemy rounds and bursts hurt the player through its capsule.
	GetCapsuleComponent()->ComponentTags.AddUnique(KRAGame::DamageableComponentTag);
	HudDisableLevels.Add(TSoftObjectPtr<UWorld>(FSoftObjectPath(TEXT("/Game/Levels/MainMenu.MainMenu"))));

	// The guns dip out of view at a switch and come back within a third of a second.
	FRichCurve& SwitchOffset = GunSwitchVerticalOffset.EditorCurveData;
	SwitchOffset.AddKey(0.0f, 1.0f);
	SwitchOffset.AddKey(0.3f, 0.0f);

	// Above the capsule's foot: the eyes of a standing and of a sliding player.
	BaseEyeHeight = 160.0f;
	CrouchedEyeHeight = 72.0f;
	PreviousEyeHeight = BaseEyeHeight;
	TargetEyeHeight = BaseEyeHeight;

	// Running along a wall rolls the view away from it, most while the run holds fast, and turns it toward the
	// wall's facing, faster the further that lies.
	FRichCurve& LeanAway = WallRunLeanAwayAngle.EditorCurveData;
	LeanAway.AddKey(0.0f, 0.0f);
	LeanAway.AddKey(1.0f, 12.0f);
	FRichCurve& Lookaway = WallRunLookawayRate.EditorCurveData;
	Lookaway.AddKey(0.0f, 0.0f);
	Lookaway.AddKey(90.0f, 20.0f);
	Lookaway.AddKey(180.0f, 40.0f);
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
