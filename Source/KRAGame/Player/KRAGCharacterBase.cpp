/*
 * Drives the player's character: camera, two viewmodel guns, health, flashlight and input. The
 * constructor builds the components and binds their events; BeginPlay creates the HUD, draws
 * starter guns unless ReadSaveData has already restored a run, and applies the user settings. Each
 * tick places the camera for crouch and bob, rolls the view through the controller's offset
 * matrix, traces for a pickup to focus and offsets the active gun after a switch. The guns'
 * primary flags are kept as a pair, which GetActiveGun depends on. Guns, health and discovered
 * names cross levels through WriteSaveData and ReadSaveData.
 */
#include "Player/KRAGCharacterBase.h"

#include "AudioDevice.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraShake.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/NamedSlot.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/ActorSpawner.h"
#include "Enemies/BaseEnemy.h"
#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/Viewport.h"
#include "Engine/World.h"
#include "Floors/PickupBase.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGGameUserSettings.h"
#include "Framework/KRAGPlayerController.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunHolderComponent.h"
#include "Guns/MuzzleFlashLightComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/RotationMatrix.h"
#include "Player/KRAGCharMovementComponent.h"
#include "UI/KRAGPlayerHudBase.h"

IMPLEMENT_CLASS(AKRAGCharacterBase, KRAGAME_PACKAGE)

namespace
{
// The same bit as the ERSM_128 write mask in MakeCustomDepthDrawn: the mask lets only that bit
// through, so value and mask must change together.
constexpr int32 GunStencilValue = 128;
// Only the starting angle; HandleGameUserSettingsApplied replaces it with the player's setting.
constexpr float CameraFieldOfView = 120.0f;
constexpr float PlayerMaxHealth = 100.0f;
// The capture's angle is 90 degrees at 16:9.
constexpr float GunCaptureFOVPerAspect = 50.625f;
// Finer than the spacing of floats around 1, so in effect only a scale of exactly 1 counts as not
// captured.
constexpr float GunViewScaleTolerance = 1.e-8f;
// Past this a side is beyond any render target; the cap keeps the conversion to an integer defined.
constexpr float MaxGunViewSide = 65536.0f;
// A hit shakes the camera by twice its damage, up to this.
constexpr float MaxDamageShakeScale = 100.0f;
// Rates of "TurnRate" and "LookUpRate" in degrees per second at full input.
constexpr float BaseLookRate = 45.0f;
// Saving the run at a new gun name is kept for a set this large, which a run never reaches.
constexpr int32 DiscoveredGunNamesSaveInterval = 1000000000;
const FName VerticalOffsetParameterName(TEXT("VerticalOffset"));
constexpr float NoWallNormalTolerance = 0.0001f;

// Num / Den for a positive Den; for a Den of 0 or less (a walk speed set to 0) the limit's sign, never NaN.
float SafeQuotient(float Num, float Den)
{
	if (Den > 0.0f)
	{
		return Num / Den;
	}
	// A NaN numerator fails both tests and gives 0. With CrouchSmoothDuration at 0, a positive
	// frame time gives 1 here, so the crouch blend finishes in one tick.
	return Num > 0.0f ? 1.0f : (Num < 0.0f ? -1.0f : 0.0f);
}

// The actor's facing flattened onto the ground: the basis of the strafe lean.
FMatrix FlatFacingMatrix(const AActor& Actor)
{
	const FVector Forward = Actor.GetRootComponent() ? Actor.GetActorForwardVector() : FVector(1.0f, 0.0f, 0.0f);
	// X is the flattened facing, Y the right and Z up, so an inverse transform of a world vector
	// reads off its forward, sideways and vertical parts whatever the camera's pitch.
	return FRotationMatrix::MakeFromXZ(FVector(Forward.X, Forward.Y, 0.0f).GetSafeNormal(), FVector::UpVector);
}

void MakeCustomDepthDrawn(UMeshComponent& Mesh)
{
	Mesh.SetCustomDepthStencilValue(GunStencilValue);
	Mesh.SetCustomDepthStencilWriteMask(ERSM_128);
	Mesh.SetRenderCustomDepth(true);
}

// Decides between the two ways of showing the guns: at scale 1 the draw plane stays hidden, at any
// other scale the guns are captured to a render target sized by that scale.
bool IsGunViewCaptured(float Scale)
{
	return FMath::Abs(Scale - 1.0f) > GunViewScaleTolerance;
}

// The cut is towards zero: 1920 at 0.25 gives 480, and 1079 at 0.5 gives 539. A viewport side of
// 0, as when minimised, still gives 1, which keeps UpdateGunRenderTarget from dividing by a zero
// height.
int32 GunViewSide(int32 ViewportSide, float Scale)
{
	const float Side = FMath::Min(static_cast<float>(ViewportSide) * Scale, MaxGunViewSide);
	return FMath::Max(1, FMath::TruncToInt(Side));
}

// The long package name of a level path: what stands before its first ".".
FString LongPackageNameOf(const FString& Path)
{
	// "/Game/Maps/Menu.Menu" becomes "/Game/Maps/Menu"; a path without a dot comes back whole.
	int32 Dot = INDEX_NONE;
	return Path.FindChar('.', Dot) ? Path.Left(Dot) : Path;
}
} // namespace

// GetCurrent is only valid while the engine is constructing an object, so this constructor cannot
// be used outside that.
AKRAGCharacterBase::AKRAGCharacterBase() : AKRAGCharacterBase(*FObjectInitializer::GetCurrent()) {}

// The movement class has to be swapped before Super runs, since ACharacter creates the component
// in its own constructor. GetKRAGCharMovement's cast succeeds because of this.
AKRAGCharacterBase::AKRAGCharacterBase(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UKRAGCharMovementComponent>(CharacterMovementComponentName))
{
	PrimaryActorTick.bCanEverTick = true;

	CameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	CameraComponent->SetupAttachment(GetCapsuleComponent());
	// The camera takes its rotation from the controller, roll included, which is how the lean
	// written by UpdateViewBobAndLean reaches the screen.
	CameraComponent->bUsePawnControlRotation = true;
	CameraComponent->SetFieldOfView(CameraFieldOfView);

	// Shared parent of both gun holders, so SetGunsCentered moves the two guns by moving this one
	// component.
	GunsSceneEmptyComponent = CreateDefaultSubobject<USceneComponent>(TEXT("GunsSceneEmptyComponent"));
	GunsSceneEmptyComponent->SetupAttachment(CameraComponent.Get());
	GunsSceneEmptyComponent->SetRelativeLocation(FVector::ZeroVector);

	GunComponent = CreateGun(TEXT("GunComponent"), true);
	GunHolder = CreateDefaultSubobject<UGunHolderComponent>(TEXT("GunHolder"));
	GunHolder->SetupAttachment(GunsSceneEmptyComponent.Get());
	GunHolder->AttachGun(GunComponent.Get());

	SecondaryGunComponent = CreateGun(TEXT("SecondaryGunComponent"), false);
	SecondaryGunHolder = CreateDefaultSubobject<UGunHolderComponent>(TEXT("SecondaryGunHolder"));
	SecondaryGunHolder->SetupAttachment(GunsSceneEmptyComponent.Get());
	SecondaryGunHolder->AttachGun(SecondaryGunComponent.Get());

	MuzzleFlashLightComponent = CreateDefaultSubobject<UMuzzleFlashLightComponent>(TEXT("MuzzleFlashLightComponent"));

	GunCaptureComponent = CreateDefaultSubobject<USceneCaptureComponent2D>(TEXT("GunCaptureComponent"));
	GunCaptureComponent->SetupAttachment(CameraComponent.Get());
	// Off until SetGunViewResolutionScale asks for a captured view; until then the scene is
	// captured only by the explicit CaptureScene calls.
	GunCaptureComponent->bCaptureEveryFrame = false;
	GunCaptureComponent->bCaptureOnMovement = false;

	GunDrawPlane = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GunDrawPlaneComponent"));
	GunDrawPlane->SetupAttachment(CameraComponent.Get());
	GunDrawPlane->SetVisibility(false, false);
	GunDrawPlane->SetCastShadow(false);
	GunDrawPlane->SetOnlyOwnerSee(true);
	GunDrawPlane->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	MakeCustomDepthDrawn(*GunDrawPlane);

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	HealthComponent->MaxHealth = PlayerMaxHealth;
	HealthComponent->OnDeath.AddUObject(this, &AKRAGCharacterBase::HandleDeath);

	FlashlightComponent = CreateDefaultSubobject<USpotLightComponent>(TEXT("FlashlightComponent"));
	FlashlightComponent->SetupAttachment(CameraComponent.Get());
	FlashlightComponent->SetVisibility(false, true);
	FlashlightComponent->SetLightingChannels(true, true, true);

	// With both ends of the blend equal, the camera rests at this height whatever CrouchBlendAlpha
	// holds, until RecalculateBaseEyeHeight moves one end.
	PreviousEyeHeight = BaseEyeHeight;
	TargetEyeHeight = BaseEyeHeight;
}

// Must be called from the constructor, as CreateDefaultSubobject works nowhere else. Name has to
// differ between calls because it identifies the subobject.
UGunComponent* AKRAGCharacterBase::CreateGun(const TCHAR* Name, bool bPrimary)
{
	UGunComponent* Gun = CreateDefaultSubobject<UGunComponent>(Name);
	Gun->FirePoint = FVector(30.0f, 0.0f, 0.0f);
	Gun->SetCastShadow(false);
	if (!bPrimary)
	{
		Gun->SetIsPrimaryWeapon(false);
	}
	// The fired event carries only the bullets, not the gun, so each gun needs its own handler.
	// OnGunChanged passes the gun, and one handler serves both.
	Gun->OnFired.AddUObject(this, bPrimary ? &AKRAGCharacterBase::HandlePrimaryGunFired
	                                       : &AKRAGCharacterBase::HandleSecondaryGunFired);
	Gun->OnGunChanged.AddUObject(this, &AKRAGCharacterBase::OnGunDiscovered);
	MakeCustomDepthDrawn(*Gun);
	return Gun;
}

AKRAGCharacterBase::~AKRAGCharacterBase()
{
	// The event is static and outlives the pawn, so the binding made in BeginPlay is taken out
	// here.
	FViewport::ViewportResizedEvent.RemoveAll(this);
	// The settings outlive every level's player.
	if (UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get())
	{
		Settings->OnSettingsApplied.RemoveAll(this);
	}
}

void AKRAGCharacterBase::BeginPlay()
{
	Super::BeginPlay();
	if (GEngine && GEngine->GameViewport && GEngine->GameViewport->Viewport)
	{
		// The event reports only later resizes, so the current size is applied by hand first.
		// Without a game viewport, as on a dedicated server, neither happens.
		UpdateGunRenderTarget(GEngine->GameViewport->Viewport);
		FViewport::ViewportResizedEvent.AddUObject(this, &AKRAGCharacterBase::UpdateGunRenderTarget);
	}
	// Cleared first so that the show-only list holds the two guns and nothing that was put there
	// earlier.
	GunCaptureComponent->ClearShowOnlyComponents();
	GunCaptureComponent->ShowOnlyComponent(GunComponent.Get());
	GunCaptureComponent->ShowOnlyComponent(SecondaryGunComponent.Get());

	// The colour fader and the player HUD are widgets of the game's own interface; without their classes none is
	// created, and a HUD-free level only hides the primary gun.
	if (APlayerController* PlayerController = Cast<APlayerController>(GetController()))
	{
		if (IsInMainMenu())
		{
			GunComponent->SetVisibility(false, true);
			GunComponent->SetHiddenInGame(true, true);
		}
		else if (PlayerHudWidgetClass && PlayerHudWidgetClass->IsChildOf(UKRAGPlayerHudBase::StaticClass()))
		{
			PlayerHud = CreateWidget<UKRAGPlayerHudBase>(PlayerController, PlayerHudWidgetClass,
			                                             FName(TEXT("PlayerHudWidget")));
			if (PlayerHud)
			{
				PlayerHud->AddToPlayerScreen(0);
			}
		}
	}

	UKRAGGameInstance::BindRunStateCarrier(*this);
	HealthComponent->OnDamaged.AddUObject(this, &AKRAGCharacterBase::HandleDamaged);
	// ReadSaveData sets the flag, so the test has to follow the binding of the run state above;
	// drawing starter guns after a restore would overwrite the carried ones.
	if (!bGunsRestored)
	{
		GenerateStarterGuns();
	}
	if (UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get())
	{
		// The event tells only of later changes, so the settings already in force are applied once
		// by hand.
		HandleGameUserSettingsApplied(Settings);
		Settings->OnSettingsApplied.AddUObject(this, &AKRAGCharacterBase::HandleGameUserSettingsApplied);
	}
}

void AKRAGCharacterBase::GenerateStarterGuns()
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (!GameMode)
	{
		return;
	}
	// Each gun draws for itself; where no archetype comes back, that gun stays as it is and the
	// other still gets its turn.
	for (UGunComponent* Gun : {SecondaryGunComponent.Get(), GunComponent.Get()})
	{
		if (const FGunArchetype* Archetype = GameMode->GetGunGenManager()->GetRandomStarterArchetype())
		{
			Gun->SetGunArchetype(*Archetype, true);
		}
	}
}

// The crouch camera is updated before the pickup trace, which starts at the camera; the other way
// round the trace would use last tick's position.
void AKRAGCharacterBase::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateCrouchCamera(DeltaSeconds);
	UpdateViewBobAndLean(DeltaSeconds);
	UpdateFocusedPickup();
	ApplyGunSwitchOffset();
}

// The blend restarts at its complement: the smooth step is symmetric, so a reversed blend turns back from where
// the camera stands.
void AKRAGCharacterBase::RecalculateBaseEyeHeight()
{
	// Read before Super overwrites it. Going from 64 to 32 with the alpha at 0.25, the smooth step
	// is 0.15625 and the eye is at 59. Reversed there, the blend runs from 32 to 64 at 0.75, the
	// step is 0.84375 and the eye is again at 59, so nothing jumps.
	PreviousEyeHeight = BaseEyeHeight;
	CrouchBlendAlpha = 1.0f - CrouchBlendAlpha;
	Super::RecalculateBaseEyeHeight();
	TargetEyeHeight = BaseEyeHeight;
}

void AKRAGCharacterBase::UpdateCrouchCamera(float DeltaTime)
{
	const UCapsuleComponent* Capsule = GetCapsuleComponent();
	if (!CameraComponent || !Capsule)
	{
		return;
	}
	// The alpha grows linearly and is eased only when used: with a duration of 0.2, a frame of
	// 0.05 seconds adds 0.25.
	const float Alpha = SafeQuotient(DeltaTime, CrouchSmoothDuration) + CrouchBlendAlpha;
	float Smooth = 0.0f;
	if (Alpha < 0.0f || FMath::IsNaN(Alpha))
	{
		// A negative or NaN alpha would otherwise stay in the field and spoil every later tick;
		// the blend starts over instead.
		CrouchBlendAlpha = 0.0f;
	}
	else
	{
		CrouchBlendAlpha = FMath::Min(Alpha, 1.0f);
		const float X = CrouchBlendAlpha;
		// The smooth step, with no slope at either end, so the camera eases out of one height and
		// into the other.
		Smooth = X == 1.0f ? 1.0f : X * X * (3.0f - 2.0f * X);
	}
	// Advances ViewBobPhase as well as reading it, so it must run once per tick; a second call
	// would double the bob's speed.
	const FVector Bob = CalculateViewBob(DeltaTime);
	const float EyeHeight = PreviousEyeHeight + (TargetEyeHeight - PreviousEyeHeight) * Smooth;
	const float HalfHeight = Capsule->GetComponentScale().Z * Capsule->GetUnscaledCapsuleHalfHeight();
	// The camera hangs from the capsule's centre, so taking off the half height makes eye heights
	// count from the capsule's base. When a crouch shrinks the capsule in a single frame with its
	// base on the floor, the eye therefore stays where the blend puts it.
	CameraComponent->SetRelativeLocation(FVector(Bob.X, Bob.Y, EyeHeight - HalfHeight + Bob.Z));
}

// A lemniscate across the view, one loop per phase cycle, as large as the walk is fast.
FVector AKRAGCharacterBase::CalculateViewBob(float DeltaTime)
{
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!Movement)
	{
		return FVector::ZeroVector;
	}
	// Capped at 1, so a fall or wall run faster than MaxWalkSpeed bobs no harder than a full walk.
	// At rest it is 0: the phase stands still and the amplitude vanishes, leaving the camera
	// centred.
	const float SpeedRatio = FMath::Min(1.0f, SafeQuotient(GetVelocity().Size(), Movement->MaxWalkSpeed));
	// Only the fraction of the cycle is kept, so the phase does not grow and lose precision over a
	// long session.
	const float Phase = FMath::Fmod(ViewBobPhase + DeltaTime * ViewBobFrequency * SpeedRatio, 1.0f);
	// A phase that is not finite is dropped and the last good one stays, as a stored NaN would
	// never clear itself.
	if (FMath::IsFinite(Phase))
	{
		ViewBobPhase = Phase;
	}
	const float Amplitude = ViewBobIntensity * SpeedRatio;
	float Sin = 0.0f;
	float Cos = 0.0f;
	FMath::SinCos(&Sin, &Cos, 2.0f * PI * ViewBobPhase);
	// Between 1 and 2, so never a division by zero. At phase 0 the offset is the full amplitude
	// sideways; at 0.125 it is about 0.47 of it sideways and 0.33 up; at 0.25 and 0.75 it crosses
	// the centre.
	const float Denominator = 1.0f + Sin * Sin;
	return FVector(0.0f, Amplitude * Cos / Denominator, Amplitude * Sin * Cos / Denominator);
}

float AKRAGCharacterBase::GetStrafeLean() const
{
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	// Off the ground the target is 0, so a jump lets UpdateViewBobAndLean ease the lean out rather
	// than cut it.
	if (!Movement || !Movement->IsMovingOnGround())
	{
		return 0.0f;
	}
	const float Sideways = FlatFacingMatrix(*this).InverseTransformVector(Movement->Velocity).Y;
	// Moving right at half of MaxWalkSpeed gives half of BaseStrafeLeanAngle, moving left the same
	// with a minus sign. The clamp holds the angle when speed exceeds the walk speed.
	const float Lean = FMath::Clamp(SafeQuotient(Sideways, Movement->MaxWalkSpeed), -1.0f, 1.0f) * BaseStrafeLeanAngle;
	const UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get();
	return Settings ? Lean * Settings->LiveSettings.Gameplay.StrafeLeanScalar : Lean;
}

// Gathers what the lean needs from the movement component. The fraction is 1 when stickiness
// equals WallRunStickyInitial and is not limited here; the caller clamps it before reading its
// curve.
AKRAGCharacterBase::FWallRunView AKRAGCharacterBase::GetWallRunView() const
{
	const UKRAGCharMovementComponent* Movement = GetKRAGCharMovement();
	if (!Movement || !Movement->IsWallRunning())
	{
		return FWallRunView();
	}
	return FWallRunView{true, Movement->WallNormal,
	                    SafeQuotient(Movement->WallRunStickiness, Movement->WallRunStickyInitial)};
}

// Eases both leans towards their targets, combines them into a world-space offset, stores that in
// the controller and sets the control rotation to the base view with the offset on top.
void AKRAGCharacterBase::UpdateViewBobAndLean(float DeltaTime)
{
	AKRAGPlayerController* PlayerController = Cast<AKRAGPlayerController>(GetController());
	if (!GetCharacterMovement() || !CameraComponent || !PlayerController)
	{
		return;
	}
	// The starting point is not the control rotation written at the end: building on its own
	// output would add the roll again on every tick.
	const FRotator Base = PlayerController->UnbiasedControlRotation;
	const FWallRunView WallRun = GetWallRunView();
	if (WallRun.bWallRunning)
	{
		// Kept after the run ends, so the remaining lean can ease out about the same wall.
		LastWallNormal = WallRun.WallNormal;
	}

	// The share of the remaining gap closed this tick: a rate of 10 over 0.016 seconds closes 16
	// percent. The clamp makes a long frame land on the target instead of overshooting it.
	const float WallAlpha = FMath::Clamp(DeltaTime * WallRunLeanRate, 0.0f, 1.0f);
	const float WallTarget =
	    WallRun.bWallRunning ? WallRunLeanAwayAngle.Eval(FMath::Clamp(WallRun.StickinessFraction, 0.0f, 1.0f)) : 0.0f;
	WallRunLean += (WallTarget - WallRunLean) * WallAlpha;
	const float StrafeAlpha = FMath::Clamp(DeltaTime * StrafeLeanRate, 0.0f, 1.0f);
	StrafeLean += (GetStrafeLean() - StrafeLean) * StrafeAlpha;

	FVector Normal = LastWallNormal;
	// Without a usable normal no wall basis can be built. Any axis will do in its place because
	// the lean is set to 0, which makes the wall roll an identity.
	if (Normal.GetAbsMax() <= NoWallNormalTolerance)
	{
		Normal = FVector(0.0f, 1.0f, 0.0f);
		WallRunLean = 0.0f;
	}
	// Y is the wall's normal and Z is up, so X runs along the wall. Rolling about X tips the view
	// towards or away from the wall wherever the player is looking.
	const FMatrix Wall = FRotationMatrix::MakeFromYZ(Normal, FVector::UpVector);
	const FMatrix Facing = FlatFacingMatrix(*this);
	const FMatrix WallRoll = FRotationMatrix::Make(FRotator(0.0f, 0.0f, WallRunLean));
	const FMatrix StrafeRoll = FRotationMatrix::Make(FRotator(0.0f, 0.0f, StrafeLean));
	// Vectors multiply from the left, so it reads left to right: into the facing's frame, roll,
	// back to the world, then the same for the wall. Each inverse must stay in front of its own
	// roll, or the roll happens about a world axis. With both leans at 0 the product is the
	// identity.
	PlayerController->ViewOffsetMatrix = Facing.Inverse() * StrafeRoll * Facing * Wall.Inverse() * WallRoll * Wall;
	// The base view comes first and the offset second, so the leans turn about world directions
	// and not about the camera's own axes.
	const FRotator View = (FRotationMatrix::Make(Base) * PlayerController->ViewOffsetMatrix).Rotator();

	if (WallRun.bWallRunning)
	{
		// The angle from the view to the wall's normal, which points off the wall, so a positive
		// rate turns the player away from it.
		float ToWall = Normal.Rotation().Yaw - Base.Yaw;
		// Takes the shorter way round: a normal at 170 and a view at -170 differ by 340, which
		// becomes -20.
		ToWall = ToWall > 180.0f ? ToWall - 360.0f : (ToWall < -180.0f ? ToWall + 360.0f : ToWall);
		const float Step = ToWall > 0.0f ? DeltaTime : (ToWall < 0.0f ? -DeltaTime : 0.0f);
		// The curve gives the rate by the size of the angle and Step gives direction and time, so
		// exactly along the normal nothing is added.
		PlayerController->AddYawInput(WallRunLookawayRate.Eval(FMath::Abs(ToWall)) * Step);
	}
	PlayerController->SetControlRotation(View);
}

void AKRAGCharacterBase::UpdateFocusedPickup()
{
	UWorld* World = GetWorld();
	if (!World || !CameraComponent)
	{
		return;
	}
	const FVector Start = CameraComponent->GetComponentLocation();
	const FVector End = Start + CameraComponent->GetForwardVector() * PickupReach;
	FCollisionQueryParams Params(FName(TEXT("PickupTrace")), false, this);
	FCollisionResponseParams Responses(ECR_Block);
	// The trace passes through destructible objects, so they cannot hide a pickup lying behind
	// them.
	Responses.CollisionResponse.SetResponse(ECC_Destructible, ECR_Ignore);
	TArray<FHitResult> Hits;
	World->LineTraceMultiByChannel(Hits, Start, End, ECC_GameTraceChannel2, Params, Responses);

	APickupBase* Candidate = nullptr;
	// A multi trace lists hits from near to far and ends at the first blocking one, so the nearest
	// pickup wins and one behind a wall is not found.
	for (int32 Index = 0; !Candidate && Index < Hits.Num(); ++Index)
	{
		Candidate = Cast<APickupBase>(Hits[Index].GetActor());
	}
	if (!Candidate)
	{
		// Falls back on pickups the player is standing in, for when none is in view. Which of
		// several overlapping ones comes first is not defined.
		TArray<AActor*> Overlapping;
		GetOverlappingActors(Overlapping, APickupBase::StaticClass());
		Candidate = Overlapping.Num() > 0 ? Cast<APickupBase>(Overlapping[0]) : nullptr;
	}

	// The same pickup as last tick keeps its widget instead of building a new one every frame.
	// Having none counts as a change each time, so the slot is emptied even if the old pickup is
	// gone and FocusedPickup already reads null.
	const bool bChanged = !Candidate || Candidate != FocusedPickup.Get();
	// Stored whether or not there is a HUD, since Interact depends on it.
	FocusedPickup = Candidate;
	UNamedSlot* InfoSlot = PlayerHud ? PlayerHud->GetPickupInfoSlot() : nullptr;
	if (bChanged && InfoSlot)
	{
		InfoSlot->SetContent(Candidate ? Candidate->CreatePickupInfoWidget() : nullptr);
	}
}

void AKRAGCharacterBase::Interact()
{
	// Acts on what the last tick focused and does no trace of its own; with nothing in focus the
	// key does nothing.
	if (APickupBase* Pickup = FocusedPickup.Get())
	{
		Pickup->Pickup(this);
	}
}

void AKRAGCharacterBase::ApplyGunSwitchOffset()
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The curve is read by the seconds since the last switch or gun change, so NoteGunChangedTime
	// restarts the motion.
	const float Offset = GunSwitchVerticalOffset.Eval(World->GetTimeSeconds() - GunChangedTime);
	FVector CameraPosOffset = FVector::ZeroVector;
	if (IsGunViewCaptured(GunViewResolutionScale))
	{
		if (GunDrawPlaneMaterial)
		{
			// In the captured view the offset goes to the draw plane's material and
			// CameraPosOffset stays zero, so the movement is not applied twice.
			GunDrawPlaneMaterial->SetScalarParameterValue(VerticalOffsetParameterName, Offset);
		}
	}
	else
	{
		// The same curve drives the direct view, where the scalar converts it to the units of the
		// viewmodel offset.
		CameraPosOffset = FVector(0.0f, Offset * GunSwitchVerticalOffsetNonRetroScalar, 0.0f);
	}
	UGunComponent::SetViewmodelParameters(GetActiveGun(), true, CameraPosOffset);
}

void AKRAGCharacterBase::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &ACharacter::Jump);
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Released, this, &ACharacter::StopJumping);
	PlayerInputComponent->BindAction(TEXT("Slide"), IE_Pressed, this, &AKRAGCharacterBase::OnSlidePressed);
	PlayerInputComponent->BindAction(TEXT("Slide"), IE_Released, this, &AKRAGCharacterBase::OnSlideReleased);
	PlayerInputComponent->BindAxis(TEXT("MoveForward"), this, &AKRAGCharacterBase::MoveForward);
	PlayerInputComponent->BindAxis(TEXT("MoveRight"), this, &AKRAGCharacterBase::MoveRight);
	// "Turn" and "LookUp" bring an amount for the frame and are passed on as they are; "TurnRate"
	// and "LookUpRate" bring a held deflection, which has to be multiplied by the frame time.
	PlayerInputComponent->BindAxis(TEXT("Turn"), this, &APawn::AddControllerYawInput);
	PlayerInputComponent->BindAxis(TEXT("TurnRate"), this, &AKRAGCharacterBase::TurnAtRate);
	PlayerInputComponent->BindAxis(TEXT("LookUp"), this, &APawn::AddControllerPitchInput);
	PlayerInputComponent->BindAxis(TEXT("LookUpRate"), this, &AKRAGCharacterBase::LookUpAtRate);
	PlayerInputComponent->BindAction(TEXT("WepSwitch"), IE_Pressed, this, &AKRAGCharacterBase::SwitchGun);
	PlayerInputComponent->BindAction(TEXT("WepSelect1"), IE_Pressed, this, &AKRAGCharacterBase::SelectPrimaryGun);
	PlayerInputComponent->BindAction(TEXT("WepSelect2"), IE_Pressed, this, &AKRAGCharacterBase::SelectSecondaryGun);
	PlayerInputComponent->BindAction(TEXT("Pause"), IE_Pressed, this, &AKRAGCharacterBase::PauseGame);
	GunComponent->SetupPlayerInputComponent(PlayerInputComponent);
	SecondaryGunComponent->SetupPlayerInputComponent(PlayerInputComponent);
	PlayerInputComponent->BindAction(TEXT("Interact"), IE_Pressed, this, &AKRAGCharacterBase::Interact);
}

void AKRAGCharacterBase::MoveForward(float Value)
{
	// Axis bindings run every frame, including those without input.
	if (Value != 0.0f)
	{
		AddMovementInput(GetRootComponent() ? GetActorForwardVector() : FVector(1.0f, 0.0f, 0.0f), Value);
	}
}

void AKRAGCharacterBase::MoveRight(float Value)
{
	if (Value != 0.0f)
	{
		AddMovementInput(GetRootComponent() ? GetActorRightVector() : FVector(0.0f, 1.0f, 0.0f), Value);
	}
}

void AKRAGCharacterBase::TurnAtRate(float Rate)
{
	// Multiplying by the frame time makes the turn independent of the frame rate: at 45, full
	// input over 0.02 seconds asks for 0.9.
	AddControllerYawInput(GetLookRateScale() * Rate * UGameplayStatics::GetWorldDeltaSeconds(this));
}

void AKRAGCharacterBase::LookUpAtRate(float Rate)
{
	AddControllerPitchInput(GetLookRateScale() * Rate * UGameplayStatics::GetWorldDeltaSeconds(this));
}

// Both rate axes follow the yaw sensitivity and inversion; the controller then scales them again as mouse input.
float AKRAGCharacterBase::GetLookRateScale()
{
	const UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get();
	if (!Settings)
	{
		// Used only when there is no settings object; otherwise the sensitivity takes the place of
		// this rate and is not multiplied by it.
		return BaseLookRate;
	}
	const FKRAGInputSettings& Input = Settings->LiveSettings.Input;
	return Input.bInvertYaw ? -Input.MouseSensitivityYaw : Input.MouseSensitivityYaw;
}

void AKRAGCharacterBase::OnSlidePressed()
{
	// Only asks for the crouch: ACharacter notes the wish, and the movement component's Crouch,
	// where a slide begins, is called from a later movement update.
	Crouch(false);
}

void AKRAGCharacterBase::OnSlideReleased()
{
	UnCrouch(false);
}

// Does not call the engine's version, so its tests for crouching and jump count do not apply; the
// movement component alone decides, which leaves room for jumps off a wall.
bool AKRAGCharacterBase::CanJumpInternal_Implementation() const
{
	const UKRAGCharMovementComponent* Movement = GetKRAGCharMovement();
	return Movement && Movement->CanAttemptJump();
}

UKRAGCharMovementComponent* AKRAGCharacterBase::GetKRAGCharMovement() const
{
	return Cast<UKRAGCharMovementComponent>(GetCharacterMovement());
}

UGunComponent* AKRAGCharacterBase::GetActiveGun() const
{
	// Looks only at the first gun's flag and takes the second gun for anything else, so it is
	// right only while exactly one of the two is primary.
	return GunComponent->IsPrimaryWeapon() ? GunComponent.Get() : SecondaryGunComponent.Get();
}

void AKRAGCharacterBase::NoteGunChangedTime()
{
	if (const UWorld* World = GetWorld())
	{
		GunChangedTime = World->GetTimeSeconds();
	}
}

// Clears one flag and sets the other in the same call, which keeps GetActiveGun and the two select
// methods consistent.
void AKRAGCharacterBase::SwitchGun()
{
	NoteGunChangedTime();
	// The old gun goes inactive before the new one comes on, so that what the new one sets on activation stays.
	UGunComponent* Old = GetActiveGun();
	UGunComponent* New = Old == GunComponent.Get() ? SecondaryGunComponent.Get() : GunComponent.Get();
	Old->SetIsPrimaryWeapon(false);
	New->SetIsPrimaryWeapon(true);
	if (WeaponSwitchSound)
	{
		UGameplayStatics::PlaySound2D(this, WeaponSwitchSound.Get(), 1.0f, 1.0f, 0.0f);
	}
}

void AKRAGCharacterBase::SelectPrimaryGun()
{
	// Selecting the gun already in hand must not reach SwitchGun, which toggles and would put it
	// away.
	if (!GunComponent->IsPrimaryWeapon())
	{
		SwitchGun();
	}
}

void AKRAGCharacterBase::SelectSecondaryGun()
{
	if (!SecondaryGunComponent->IsPrimaryWeapon())
	{
		SwitchGun();
	}
}

void AKRAGCharacterBase::HandlePrimaryGunFired(TArray<TWeakObjectPtr<ABulletBase>>)
{
	MuzzleFlashLightComponent->BlendModifierFlashInfo(GunComponent.Get());
}

void AKRAGCharacterBase::HandleSecondaryGunFired(TArray<TWeakObjectPtr<ABulletBase>>)
{
	MuzzleFlashLightComponent->BlendModifierFlashInfo(SecondaryGunComponent.Get());
}

void AKRAGCharacterBase::OnGunDiscovered(TWeakObjectPtr<UGunComponent> Gun)
{
	// A change restarts the switch offset as a switch does, starter guns included.
	NoteGunChangedTime();
	// The gun arrives as a weak pointer and may be gone; the switch offset has been restarted by
	// then all the same.
	const UGunComponent* Changed = Gun.Get();
	if (!Changed || Changed->IsStarterGun())
	{
		return;
	}
	const FString GunName = Changed->GetGunName();
	// A known name ends here, so listeners hear only of real additions.
	if (DiscoveredGunNames.Contains(GunName))
	{
		return;
	}
	DiscoveredGunNames.Add(GunName);
	OnDiscoveredGunNamesChanged.Broadcast(DiscoveredGunNames);
	UKRAGGameInstance* GameInstance = UKRAGGameInstance::Get(this);
	// At least one name is in the set by now, so the remainder cannot be 0 merely because the set
	// is empty.
	if (DiscoveredGunNames.Num() % DiscoveredGunNamesSaveInterval == 0 && GameInstance)
	{
		GameInstance->SaveGame(true);
	}
}

void AKRAGCharacterBase::SetGunsCentered(bool bCentered)
{
	// The offset is along the camera's right axis, because the parent hangs from the camera.
	GunsSceneEmptyComponent->SetRelativeLocation(bCentered ? FVector::ZeroVector
	                                                       : FVector(0.0f, RightHandGunOffset, 0.0f));
}

void AKRAGCharacterBase::HandleGameUserSettingsApplied(UKRAGGameUserSettings* Settings)
{
	const FKRAGSettings& Live = Settings->LiveSettings;
	SetGunsCentered(Live.Gameplay.bGunCentered);
	// Taken after the guns have moved, since outside the reduced-resolution view nothing else
	// refreshes the capture.
	GunCaptureComponent->CaptureScene();
	CameraComponent->SetFieldOfView(Live.Video.PlayerFieldOfView);
	// The engine ignores the camera's motion blur value unless its override flag is set.
	CameraComponent->PostProcessSettings.bOverride_MotionBlurAmount = true;
	CameraComponent->PostProcessSettings.MotionBlurAmount = Live.Video.MotionBlurIntensity;
}

void AKRAGCharacterBase::WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	UKRAGGameInstance* Target = GameInstance.Get();
	if (!Target)
	{
		return;
	}
	// The slots follow the two components, not which gun is in hand; that is kept separately in
	// bCarriedFirstGunEquipped, and ReadSaveData relies on the same order.
	Target->CarriedFirstGun = FGunComponentSaveData(GunComponent.Get());
	Target->CarriedSecondGun = FGunComponentSaveData(SecondaryGunComponent.Get());
	// The score is the HUD's, which comes with the game's interface; without it the carried score stays.
	Target->CarriedHealth = HealthComponent->CurrentHealth;
	Target->bCarriedFirstGunEquipped = GunComponent->IsPrimaryWeapon();
	Target->CarriedDiscoveredGunNames = DiscoveredGunNames;
}

void AKRAGCharacterBase::ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	const UKRAGGameInstance* Source = GameInstance.Get();
	if (!Source)
	{
		return;
	}
	GunComponent->LoadSaveData(Source->CarriedFirstGun);
	SecondaryGunComponent->LoadSaveData(Source->CarriedSecondGun);
	InitialScore = Source->CarriedScore;
	HealthComponent->CurrentHealth = Source->CarriedHealth;
	// CurrentHealth is assigned directly above, so listeners have to be told here.
	HealthComponent->OnHealthChanged.Broadcast(HealthComponent.Get(), Source->CarriedHealth);
	if (!Source->bCarriedFirstGunEquipped)
	{
		// SwitchGun toggles, so this counts on the first gun still being the active one, as the
		// constructor sets it up.
		SwitchGun();
	}
	// Assigned after the guns are loaded, so the carried names replace any that gun changes during
	// loading may have added.
	DiscoveredGunNames = Source->CarriedDiscoveredGunNames;
	OnDiscoveredGunNamesChanged.Broadcast(DiscoveredGunNames);
	bGunsRestored = true;
}

bool AKRAGCharacterBase::IsInMainMenu() const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	// When playing in the editor the package name carries a prefix, as in
	// "/Game/Maps/UEDPIE_0_Menu", which GetCurrentLevelName strips. Joining the package's folder
	// to the stripped name gives "/Game/Maps/Menu", the form the listed levels have once cut at
	// the dot.
	const FString PackageName = LongPackageNameOf(World->GetPackageName());
	const FString LevelName = UGameplayStatics::GetCurrentLevelName(this, true);
	int32 LastSlash = INDEX_NONE;
	const FString CurrentLevel =
	    PackageName.FindLastChar('/', LastSlash) ? PackageName.Left(LastSlash + 1) + LevelName : LevelName;
	return HudDisableLevels.ContainsByPredicate(
	    [&CurrentLevel](const TSoftObjectPtr<UWorld>& Level)
	    { return LongPackageNameOf(Level.ToString()).Equals(CurrentLevel, ESearchCase::IgnoreCase); });
}

void AKRAGCharacterBase::SetGunViewResolutionScale(float Scale)
{
	// Written as a negation so that NaN is refused along with zero and negative scales; the
	// previous scale then stays in force.
	if (!(Scale > 0.0f))
	{
		return;
	}
	// Must be stored before UpdateGunRenderTarget, which reads the field to work out the target's
	// size.
	GunViewResolutionScale = Scale;
	const bool bCaptured = IsGunViewCaptured(Scale);
	if (bCaptured && GEngine && GEngine->GameViewport && GEngine->GameViewport->Viewport)
	{
		UpdateGunRenderTarget(GEngine->GameViewport->Viewport);
	}
	// The plane and the per-frame capture go on and off together: a visible plane without captures
	// would show a frozen image, and captures without the plane would be wasted work.
	GunDrawPlane->SetVisibility(bCaptured, false);
	GunCaptureComponent->bCaptureEveryFrame = bCaptured;
}

// The unnamed parameter is there to match the signature of the viewport's resize event.
void AKRAGCharacterBase::UpdateGunRenderTarget(FViewport* Viewport, uint32)
{
	if (!Viewport)
	{
		return;
	}
	const FIntPoint ViewportSize = Viewport->GetSizeXY();
	const int32 Width = GunViewSide(ViewportSize.X, GunViewResolutionScale);
	const int32 Height = GunViewSide(ViewportSize.Y, GunViewResolutionScale);
	// Uses the sides after rounding, so the angle fits the image really drawn. A 4:3 view gives
	// 67.5 degrees.
	GunCaptureComponent->FOVAngle = GunCaptureFOVPerAspect * static_cast<float>(Width) / static_cast<float>(Height);
	if (GunTextureRenderTarget)
	{
		// The enlarged image stays blocky.
		GunTextureRenderTarget->Filter = TF_Nearest;
		GunTextureRenderTarget->ResizeTarget(static_cast<uint32>(Width), static_cast<uint32>(Height));
	}
	// Fills the resized target at once, since without a per-frame capture nothing else would.
	GunCaptureComponent->CaptureScene();
}

float AKRAGCharacterBase::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                                     AActor* DamageCauser)
{
	// The result of Super is not used: the full amount goes on to HealthComponent and is also what
	// the caller gets back, whatever the health component does with it.
	Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	HealthComponent->TakeDamageInternal(DamageAmount, DamageEvent, false);
	// Raised for refused hits too: the damage arrows show where a hit came from, whatever it did.
	OnDamagedBy.Broadcast(this, DamageCauser);
	return DamageAmount;
}

void AKRAGCharacterBase::HandleDamaged(TWeakObjectPtr<UHealthComponent>, float Amount)
{
	UWorld* World = GetWorld();
	// The sound does not depend on a controller, so it comes before the early return that skips
	// only the shake.
	if (World && World->GetAudioDevice())
	{
		const float Pitch = URandomUtils::PlatformRandPitchMultiplier(PitchMultiplierDelta);
		const bool bHasRoot = GetRootComponent() != nullptr;
		UGameplayStatics::PlaySoundAtLocation(
		    this, HurtSound.Get(), bHasRoot ? GetActorLocation() : FVector::ZeroVector,
		    bHasRoot ? GetActorRotation() : FRotator::ZeroRotator, 1.0f, Pitch, 0.0f, nullptr, nullptr);
	}
	const APlayerController* Controller = Cast<APlayerController>(GetController());
	APlayerCameraManager* CameraManager = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (!CameraManager || !CameraShakeClass || !CameraShakeClass->IsChildOf(UCameraShake::StaticClass()))
	{
		return;
	}
	// A hit of 10 shakes at 20, and from 50 damage upwards the scale stays at 100.
	CameraManager->PlayCameraShake(CameraShakeClass, FMath::Min(2.0f * Amount, MaxDamageShakeScale),
	                               ECameraAnimPlaySpace::CameraLocal, FRotator::ZeroRotator);
}

void AKRAGCharacterBase::HandleDeath(TWeakObjectPtr<UHealthComponent>)
{
	// The death screen and the survival timers are classes of their own; where none exists there is nothing to
	// show or stop. The run state in the game instance is not touched.
	bGunsRestored = false;
	if (!GetWorld())
	{
		return;
	}
	// Gathered before any is told, so what a stopped enemy or spawner does cannot change who hears of the death.
	TArray<AActor*> Enemies;
	UGameplayStatics::GetAllActorsOfClass(this, ABaseEnemy::StaticClass(), Enemies);
	TArray<AActor*> Spawners;
	UGameplayStatics::GetAllActorsOfClass(this, AActorSpawner::StaticClass(), Spawners);
	for (AActor* Enemy : Enemies)
	{
		// The unchecked cast holds because GetAllActorsOfClass returns only actors of the class
		// asked for; the same goes for the spawners below.
		static_cast<ABaseEnemy*>(Enemy)->HandlePlayerDied();
	}
	for (AActor* Spawner : Spawners)
	{
		static_cast<AActorSpawner*>(Spawner)->bContinuous = false;
	}
}

void AKRAGCharacterBase::PauseGame()
{
	APlayerController* PlayerController = Cast<APlayerController>(GetController());
	// Already paused means a menu may be up, and a second one must not be stacked on it.
	if (!PlayerController || PlayerController->IsPaused())
	{
		return;
	}
	UUserWidget* PauseMenu =
	    CreateWidget<UUserWidget>(PlayerController, PauseMenuWidgetClass, FName(TEXT("PauseMenuWidget")));
	// Checked before pausing: without a menu the game would stop with nothing on screen to resume
	// it from.
	if (!PauseMenu)
	{
		return;
	}
	// One layer above the HUD, which BeginPlay adds at 0.
	PauseMenu->AddToPlayerScreen(1);
	PlayerController->SetPause(true);
}
