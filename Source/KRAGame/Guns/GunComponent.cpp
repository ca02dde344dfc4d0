#include "Guns/GunComponent.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Guns/BulletBase.h"
#include "Guns/GunAnimInstance.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifier.h"
#include "HAL/PlatformRand.h"
#include "KRAGame.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UGunComponent, KRAGAME_PACKAGE)

namespace
{
const FName MuzzleSocketName(TEXT("MuzzleFlashLight"));
const FName FireActionName(TEXT("Fire"));
const FName ReloadActionName(TEXT("Reload"));
constexpr int32 GunStencilValue = 128;
constexpr float MaxCameraShakeScale = 15.0f;
// Turn a draw of the platform rand into a fraction of the largest deviation and into a share of a full turn.
constexpr float RandToFraction = 1.0f / static_cast<float>(FPlatformRand::MaxValue);
constexpr float RandToDegrees = 360.0f / static_cast<float>(FPlatformRand::MaxValue);
} // namespace

UGunComponent::UGunComponent() : DamageTypeClass(UDamageType::StaticClass())
{
	// The player's guns draw over the world through the custom-depth pass.
	SetRenderCustomDepth(true);
	SetCustomDepthStencilValue(GunStencilValue);
	SetCustomDepthStencilWriteMask(ERSM_128);
}

void UGunComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bIsPrimaryWeapon)
	{
		return;
	}
	const TArray<TObjectPtr<UGunModifier>> Ticked = Modifiers;
	for (UGunModifier* Modifier : Ticked)
	{
		if (Modifier)
		{
			Modifier->Tick(DeltaTime);
		}
	}
}

void UGunComponent::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	if (!PlayerInputComponent)
	{
		return;
	}
	PlayerInputComponent->BindAction(FireActionName, IE_Pressed, this, &UGunComponent::StartFire);
	PlayerInputComponent->BindAction(FireActionName, IE_Released, this, &UGunComponent::StopFire);
	PlayerInputComponent->BindAction(ReloadActionName, IE_Pressed, this, &UGunComponent::Reload);
}

void UGunComponent::StartFire()
{
	bFireHeld = true;
	Fire();
}

void UGunComponent::StopFire()
{
	// An automatic gun stops at its next shot, which finds the trigger let go.
	bFireHeld = false;
}

void UGunComponent::Fire()
{
	if (LoadedAmmo == 0)
	{
		HandleEmptyGun();
		return;
	}
	if (!bFireHeld || !bIsPrimaryWeapon || IsTimerRunning(FireTimerHandle) || IsTimerRunning(ReloadTimerHandle))
	{
		return;
	}
	if (!BulletTypes.IsEmpty())
	{
		const TArray<TWeakObjectPtr<ABulletBase>> Bullets = SpawnShot();
		OnFired.Broadcast(Bullets);
		// Listeners may have moved the bullets or ended them.
		for (const TWeakObjectPtr<ABulletBase>& Bullet : Bullets)
		{
			if (ABulletBase* Live = Bullet.Get())
			{
				const USceneComponent* Root = Live->GetRootComponent();
				Live->FinishSpawning(Root ? Root->GetComponentTransform() : FTransform::Identity);
			}
		}
	}
	PlayFireCameraShake();
	if (LoadedAmmo > 0)
	{
		--LoadedAmmo;
	}
	const float Interval = FireRate > 0.0f ? 1.0f / FireRate : 0.0f;
	if (UGunAnimInstance* Animation = GetGunAnimInstance())
	{
		Animation->OnFire(Interval);
	}
	ScheduleNextShot(Interval);
}

void UGunComponent::FinishFireCooldown()
{
	if (LoadedAmmo == 0)
	{
		HandleEmptyGun();
	}
}

void UGunComponent::Reload()
{
	UWorld* World = GetWorld();
	if (!World || !bIsPrimaryWeapon || IsTimerRunning(ReloadTimerHandle) || LoadedAmmo >= MaxLoadedAmmo ||
		UnloadedAmmo == 0)
	{
		return;
	}
	// The timer manager starts no timer for a time of 0 or less, which would leave the reload hanging.
	const bool bReloadsAtOnce = ReloadTime <= 0.0f;
	if (!bReloadsAtOnce)
	{
		World->GetTimerManager().SetTimer(ReloadTimerHandle, this, &UGunComponent::FinishReload, ReloadTime, false);
	}
	if (UGunAnimInstance* Animation = GetGunAnimInstance())
	{
		Animation->OnReload(ReloadTime);
	}
	if (bReloadsAtOnce)
	{
		FinishReload();
	}
}

void UGunComponent::FinishReload()
{
	if (HasInfiniteAmmo())
	{
		LoadedAmmo = MaxLoadedAmmo;
	}
	else
	{
		const int32 Reserve = UnloadedAmmo;
		UnloadedAmmo -= MaxLoadedAmmo - LoadedAmmo;
		if (UnloadedAmmo < 0)
		{
			LoadedAmmo += Reserve;
			UnloadedAmmo = 0;
		}
		else
		{
			LoadedAmmo = MaxLoadedAmmo;
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(FireTimerHandle);
	}
	FireTimerHandle.Invalidate();
	if (bAutomatic && bFireHeld)
	{
		Fire();
	}
}

void UGunComponent::HandleEmptyGun()
{
	if (CanReloadFromReserve())
	{
		Reload();
	}
}

void UGunComponent::SetIsPrimaryWeapon(bool bIsPrimary)
{
	bIsPrimaryWeapon = bIsPrimary;
	SetVisibility(bIsPrimary, true);
	OnPrimaryWeaponChanged.Broadcast(bIsPrimary);
}

UGunModifier* UGunComponent::AddModifier(TSubclassOf<UGunModifier> ModifierClass)
{
	UGunModifier* Modifier = NewObject<UGunModifier>(this, ModifierClass.Get());
	if (!Modifier)
	{
		return nullptr;
	}
	Modifiers.Add(Modifier);
	ModifierClasses.Add(ModifierClass);
	Modifier->Apply(this);
	return Modifier;
}

void UGunComponent::ClearModifiers()
{
	const TArray<TObjectPtr<UGunModifier>> Cleared = Modifiers;
	for (UGunModifier* Modifier : Cleared)
	{
		if (!Modifier)
		{
			continue;
		}
		if (KRAGame::bGunSetupEnabled)
		{
			Modifier->Reset(this);
		}
		// Nothing else holds a modifier, so the collector may have it.
		Modifier->MarkPendingKill();
	}
	Modifiers.Empty();
	ModifierClasses.Empty();
}

void UGunComponent::BroadcastGunChanged()
{
	CachedRarityFloor = -1;
	CachedRarity = EGunRarity::Common;
	OnGunChanged.Broadcast(this);
}

UGunAnimInstance* UGunComponent::GetGunAnimInstance() const
{
	return Cast<UGunAnimInstance>(AnimScriptInstance.Get());
}

bool UGunComponent::IsTimerRunning(const FTimerHandle& Handle) const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().GetTimerRemaining(Handle) > 0.0f;
}

bool UGunComponent::CanReloadFromReserve() const
{
	// Without a clip to fill, a reserve can never be used.
	return UnloadedAmmo != 0 && MaxLoadedAmmo > 0;
}

TArray<TWeakObjectPtr<ABulletBase>> UGunComponent::SpawnShot()
{
	TArray<TWeakObjectPtr<ABulletBase>> Bullets;
	for (int32 ProjectileIndex = 0; ProjectileIndex < NumProjectiles; ++ProjectileIndex)
	{
		UClass* BulletClass = PickBulletClass(ProjectileIndex);
		const FTransform SpawnTransform = MakeBulletTransform();
		if (ABulletBase* Bullet = SpawnBullet(BulletClass, SpawnTransform))
		{
			Bullets.Add(Bullet);
		}
	}
	return Bullets;
}

ABulletBase* UGunComponent::SpawnBullet(UClass* BulletClass, const FTransform& SpawnTransform)
{
	UWorld* World = GetWorld();
	if (!BulletClass || !World)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	SpawnParameters.bDeferConstruction = true;
	ABulletBase* Bullet = World->SpawnActor<ABulletBase>(BulletClass, SpawnTransform, SpawnParameters);
	if (!Bullet)
	{
		return nullptr;
	}
	// Adjusting the spawn may have pushed it; the shot leaves from the muzzle all the same.
	Bullet->SetActorTransform(SpawnTransform);
	Bullet->DamageMultiplier = DamageMultiplier;
	Bullet->DamageTypeClass = DamageTypeClass;
	Bullet->FiringActor = GetOwner();
	return Bullet;
}

UClass* UGunComponent::PickBulletClass(int32 ProjectileIndex) const
{
	if (!bShuffleBulletTypes)
	{
		return BulletTypes[ProjectileIndex % BulletTypes.Num()].Get();
	}
	const TSubclassOf<ABulletBase>* Picked = URandomUtils::RandomArrayElement(BulletTypes, NAME_None);
	return Picked ? Picked->Get() : nullptr;
}

FTransform UGunComponent::MakeBulletTransform() const
{
	// A tilt off the forward axis of up to AccuracyAngle, towards a side picked uniformly round the axis.
	const int32 PitchDraw = FMath::Rand();
	const int32 RollDraw = FMath::Rand();
	const float Pitch = static_cast<float>(PitchDraw) * AccuracyAngle * RandToFraction;
	const float Roll = static_cast<float>(RollDraw) * RandToDegrees;
	const FVector Tilted = FRotator(0.0f, 0.0f, Roll).RotateVector(FRotator(Pitch, 0.0f, 0.0f).Vector());
	const FVector Direction = GetComponentQuat().RotateVector(Tilted);
	return FTransform(Direction.Rotation(), GetMuzzleOrigin(), FVector::OneVector);
}

FVector UGunComponent::GetMuzzleOrigin() const
{
	const FVector FirePointLocation = GetComponentTransform().TransformPosition(FirePoint);
	if (!DoesSocketExist(MuzzleSocketName))
	{
		return FirePointLocation;
	}
	// On the forward line through the muzzle socket, at the depth of the fire point.
	const FVector SocketLocation = GetSocketLocation(MuzzleSocketName);
	const FVector Forward = GetForwardVector();
	return SocketLocation + Forward * (((FirePointLocation - SocketLocation) | Forward) / (Forward | Forward));
}

void UGunComponent::PlayFireCameraShake() const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	const APlayerController* Controller = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
	APlayerCameraManager* CameraManager = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (!CameraManager)
	{
		return;
	}
	CameraManager->PlayCameraShake(CameraShakeClass, FMath::Min(DamageMultiplier, MaxCameraShakeScale),
								   ECameraAnimPlaySpace::CameraLocal, FRotator::ZeroRotator);
}

void UGunComponent::ScheduleNextShot(float Interval)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& TimerManager = World->GetTimerManager();
	if (bAutomatic && FireRate > 0.0f)
	{
		TimerManager.SetTimer(FireTimerHandle, this, &UGunComponent::Fire, Interval, false);
	}
	else if (bAutomatic)
	{
		// Not kept in the fire handle, so that it does not block the shot it calls.
		TimerManager.SetTimerForNextTick(this, &UGunComponent::Fire);
	}
	else if (FireRate > 0.0f)
	{
		TimerManager.SetTimer(FireTimerHandle, this, &UGunComponent::FinishFireCooldown, Interval, false);
	}
}
