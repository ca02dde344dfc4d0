#pragma once

#include "Curves/CurveFloat.h"
#include "Delegates/DelegateMacros.h"
#include "GameFramework/Character.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPath.h"

class AKRAGCharacterBase;
class ABulletBase;
class APickupBase;
class FViewport;
class UCameraComponent;
class UCameraShake;
class UGunComponent;
class UGunHolderComponent;
class UHealthComponent;
class UKRAGCharMovementComponent;
class UKRAGGameInstance;
class UKRAGGameUserSettings;
class UKRAGPlayerHudBase;
class UMaterialInstanceDynamic;
class UMuzzleFlashLightComponent;
class USceneCaptureComponent2D;
class USoundBase;
class USpotLightComponent;
class UStaticMeshComponent;
class UTextureRenderTarget2D;
class UUserWidget;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnDiscoveredGunNamesChanged, const TSet<FString>&);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnCharacterDamagedBy, TWeakObjectPtr<AKRAGCharacterBase>, TWeakObjectPtr<AActor>);

// The player: a first-person character carrying two guns, one of them active, that carries its part of the run
// from floor to floor through the game instance, takes damage, dies and pauses the game.
UCLASS(Config = Game)
class AKRAGCharacterBase : public ACharacter
{
	DECLARE_CLASS_BODY(AKRAGCharacterBase, ACharacter)

public:
	AKRAGCharacterBase();
	explicit AKRAGCharacterBase(const FObjectInitializer& Initializer);
	~AKRAGCharacterBase() override;

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	void RecalculateBaseEyeHeight() override;

	// The view, each frame.
	void UpdateCrouchCamera(float DeltaTime);
	FVector CalculateViewBob(float DeltaTime);
	void UpdateViewBobAndLean(float DeltaTime);
	float GetStrafeLean() const;
	void UpdateFocusedPickup();
	void Interact();

	// Guns.
	void SwitchGun();
	void SelectPrimaryGun();
	void SelectSecondaryGun();
	void OnGunDiscovered(TWeakObjectPtr<UGunComponent> Gun);
	void HandlePrimaryGunFired(TArray<TWeakObjectPtr<ABulletBase>> Bullets);
	void HandleSecondaryGunFired(TArray<TWeakObjectPtr<ABulletBase>> Bullets);
	UGunComponent* GetActiveGun() const;
	void SetGunsCentered(bool bCentered);
	// The gun placement, field of view and motion blur of the user's settings; at play start and on each apply.
	void HandleGameUserSettingsApplied(UKRAGGameUserSettings* Settings);

	// The run state.
	void ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);
	void WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);
	// Whether the current level is one of HudDisableLevels.
	bool IsInMainMenu() const;

	// The gun view: drawn directly at scale 1, else captured at that share of the viewport's size.
	void SetGunViewResolutionScale(float Scale);
	void UpdateGunRenderTarget(FViewport* Viewport, uint32 Unused = 0);

	// Damage, death and pause.
	void HandleDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount);
	void HandleDeath(TWeakObjectPtr<UHealthComponent> Component);
	void PauseGame();

	UFUNCTION(BlueprintPure)
	const TSet<FString>& GetDiscoveredGunNames() const { return DiscoveredGunNames; }
	UFUNCTION(BlueprintCallable)
	UKRAGPlayerHudBase* GetPlayerHud() const { return PlayerHud.Get(); }
	APickupBase* GetFocusedPickup() const { return FocusedPickup.Get(); }

	UCameraComponent* GetCameraComponent() const { return CameraComponent.Get(); }
	UGunComponent* GetGunComponent() const { return GunComponent.Get(); }
	UGunComponent* GetSecondaryGunComponent() const { return SecondaryGunComponent.Get(); }
	UGunHolderComponent* GetGunHolder() const { return GunHolder.Get(); }
	UGunHolderComponent* GetSecondaryGunHolder() const { return SecondaryGunHolder.Get(); }
	USceneComponent* GetGunsSceneEmptyComponent() const { return GunsSceneEmptyComponent.Get(); }
	UMuzzleFlashLightComponent* GetMuzzleFlashLightComponent() const { return MuzzleFlashLightComponent.Get(); }
	USceneCaptureComponent2D* GetGunCaptureComponent() const { return GunCaptureComponent.Get(); }
	UHealthComponent* GetHealthComponent() const { return HealthComponent.Get(); }
	UStaticMeshComponent* GetGunDrawPlane() const { return GunDrawPlane.Get(); }
	USpotLightComponent* GetFlashlightComponent() const { return FlashlightComponent.Get(); }
	UKRAGCharMovementComponent* GetKRAGCharMovement() const;
	float GetGunViewResolutionScale() const { return GunViewResolutionScale; }

	UPROPERTY(EditAnywhere)
	float CrouchSmoothDuration = 0.15f;
	// Cycles per second and amplitude in cm at full walking speed.
	UPROPERTY(EditAnywhere)
	float ViewBobFrequency = 3.0f;
	UPROPERTY(EditAnywhere)
	float ViewBobIntensity = 2.0f;
	// Yaw rate toward the wall's facing by the angle still to turn.
	UPROPERTY(EditAnywhere)
	FRuntimeFloatCurve WallRunLookawayRate;
	// Wall-run roll by the share of stickiness left.
	UPROPERTY(EditAnywhere)
	FRuntimeFloatCurve WallRunLeanAwayAngle;
	UPROPERTY(EditAnywhere)
	float WallRunLeanRate = 5.0f;
	UPROPERTY(EditAnywhere)
	float StrafeLeanRate = 15.0f;
	// Roll at full sideways speed, in degrees.
	UPROPERTY(EditAnywhere)
	float BaseStrafeLeanAngle = 5.0f;
	UPROPERTY(EditAnywhere)
	TSubclassOf<UKRAGPlayerHudBase> PlayerHudWidgetClass;
	UPROPERTY(EditAnywhere)
	float PickupReach = 500.0f;

	// Sideways offset of the guns when they are not centred.
	UPROPERTY(EditDefaultsOnly)
	float RightHandGunOffset = 15.0f;
	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<USoundBase> WeaponSwitchSound;
	UPROPERTY(EditAnywhere)
	TSubclassOf<UUserWidget> PauseMenuWidgetClass;
	UPROPERTY(EditAnywhere, Transient)
	TObjectPtr<USoundBase> HurtSound;
	// Half the width of the hurt sound's pitch range about 1.
	UPROPERTY(EditAnywhere)
	float PitchMultiplierDelta = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<UCameraShake> CameraShakeClass;
	// Levels played without HUD and with the primary gun hidden.
	UPROPERTY(EditDefaultsOnly)
	TArray<TSoftObjectPtr<UWorld>> HudDisableLevels;
	// Gun offset by seconds since the last gun switch or change.
	UPROPERTY(EditAnywhere)
	FRuntimeFloatCurve GunSwitchVerticalOffset;
	// Scale of that offset while the guns are drawn directly.
	UPROPERTY(EditAnywhere)
	float GunSwitchVerticalOffsetNonRetroScalar = -45.0f;

	FOnDiscoveredGunNamesChanged OnDiscoveredGunNamesChanged;
	FOnCharacterDamagedBy OnDamagedBy;
	// The score carried into this level.
	int32 InitialScore = 0;
	// Both guns came from the carried run, so play start generates none.
	bool bGunsRestored = false;
	// World time of the last gun switch or gun change.
	float GunChangedTime = 0.0f;

	// The eye-height blend: its progress and its ends.
	float CrouchBlendAlpha = 0.0f;
	float PreviousEyeHeight = 0.0f;
	float TargetEyeHeight = 0.0f;
	// Kept after a wall run ends, so that its roll decays about the same axis.
	FVector LastWallNormal = FVector::ZeroVector;
	// Rolls in degrees.
	float WallRunLean = 0.0f;
	float StrafeLean = 0.0f;
	// In [0, 1).
	float ViewBobPhase = 0.0f;

protected:
	// Content creates the draw plane's material and sets it.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TObjectPtr<UMaterialInstanceDynamic> GunDrawPlaneMaterial;
	// Set by content.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UTextureRenderTarget2D> GunTextureRenderTarget;

	// The movement decides alone, so a slide may be left by a jump.
	bool CanJumpInternal_Implementation() const override;

	// What the view reads of the movement's wall run: whether one runs now, the wall's normal and the share of its
	// stickiness left. Virtual so that a test can stage a wall run without a wall.
	struct FWallRunView
	{
		bool bWallRunning = false;
		FVector WallNormal = FVector::ZeroVector;
		float StickinessFraction = 0.0f;
	};
	virtual FWallRunView GetWallRunView() const;

private:
	void MoveForward(float Value);
	void MoveRight(float Value);
	void TurnAtRate(float Rate);
	void LookUpAtRate(float Rate);
	static float GetLookRateScale();
	void OnSlidePressed();
	void OnSlideReleased();
	void ApplyGunSwitchOffset();
	void GenerateStarterGuns();
	void NoteGunChangedTime();
	UGunComponent* CreateGun(const TCHAR* Name, bool bPrimary);

	TSet<FString> DiscoveredGunNames;
	float GunViewResolutionScale = 1.0f;

	UPROPERTY(Transient, Instanced)
	TObjectPtr<UKRAGPlayerHudBase> PlayerHud;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TWeakObjectPtr<APickupBase> FocusedPickup;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UCameraComponent> CameraComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunComponent> GunComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunComponent> SecondaryGunComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunHolderComponent> GunHolder;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunHolderComponent> SecondaryGunHolder;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USceneComponent> GunsSceneEmptyComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UMuzzleFlashLightComponent> MuzzleFlashLightComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USceneCaptureComponent2D> GunCaptureComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UHealthComponent> HealthComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> GunDrawPlane;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USpotLightComponent> FlashlightComponent;
};
