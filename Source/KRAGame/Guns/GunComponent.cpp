/*
 * Runs a gun: it shoots, reloads, and takes its stats, model and modifiers from an archetype,
 * another gun or a save record. Fire is the hub, called by the trigger, the fire timer and a
 * finished reload; it spawns the bullets, spends a round and schedules the next step. An empty
 * clip leads to a reload or, without a usable reserve, to a starter gun. The current stats include
 * the modifiers' effects, while BaseStats holds them without. Old modifiers therefore come off
 * before new stats go in, and BroadcastGunChanged runs last, on the complete gun.
 */
#include "Guns/GunComponent.h"

#include "Animation/AnimInstance.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameUserSettings.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomPropertyUtils.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Guns/BulletBase.h"
#include "Guns/GunAnimInstance.h"
#include "Guns/GunArchetype.h"
#include "Guns/GunComponentSaveData.h"
#include "Guns/GunDisplayData.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifier.h"
#include "HAL/PlatformRand.h"
#include "KRAGame.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Player/KRAGCharacterBase.h"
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
	// The write mask limits the stencil write to the bit worth 128, so the other seven bits stay
	// as they are.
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
	// Loops over a copy, because a modifier's Tick may add or clear modifiers.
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

// Takes at most one shot per call and spends one round for it, however many projectiles leave. An
// automatic gun keeps shooting because each shot books the next call, until one finds the trigger
// up, the gun put away or the clip empty.
void UGunComponent::Fire()
{
	// Tested before the trigger and the timers, so an empty gun is dealt with even when no shot is
	// due. While a reload runs, Reload just returns.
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
		// These bullets are not fully spawned yet, so listeners can still change them. With no
		// bullet types this step is skipped, but the shake, round and interval still follow.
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
	// A negative count passes the empty test above and is not counted down, so firing does not
	// empty such a gun.
	if (LoadedAmmo > 0)
	{
		--LoadedAmmo;
	}
	// Seconds between shots: a FireRate of 4 gives 0.25, and a rate of 0 means no wait.
	const float Interval = FireRate > 0.0f ? 1.0f / FireRate : 0.0f;
	if (UGunAnimInstance* Animation = GetGunAnimInstance())
	{
		Animation->OnFire(Interval);
	}
	ScheduleNextShot(Interval);
}

// Ends the wait of a gun that is not automatic. The running timer is what holds back the next
// shot; this callback only deals with a spent clip without another press.
void UGunComponent::FinishFireCooldown()
{
	if (LoadedAmmo == 0)
	{
		HandleEmptyGun();
	}
}

// Does nothing for a gun put away, already reloading, fully loaded or without a reserve. Only a
// reserve of exactly 0 counts as none; a negative one passes.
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
	// Told before FinishReload, which may fire at once, so that the reload call reaches the
	// animation first.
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
		// Noted before the subtraction, which can go below 0. With 2 of 10 rounds loaded and 5 in
		// reserve, 5 - 8 gives -3, so the clip takes all 5 and holds 7. With 20 in reserve it
		// fills to 10 and 12 remain.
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
		// A shot interval still running from before the reload would block the Fire call below.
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
		return;
	}
	BecomeStarterGun();
}

void UGunComponent::SetIsPrimaryWeapon(bool bIsPrimary)
{
	bIsPrimaryWeapon = bIsPrimary;
	SetVisibility(bIsPrimary, true);
	OnPrimaryWeaponChanged.Broadcast(bIsPrimary);
}

UGunModifier* UGunComponent::AddModifier(TSubclassOf<UGunModifier> ModifierClass)
{
	return ModifierClass ? AppendModifier(ModifierClass, true) : nullptr;
}

void UGunComponent::ClearModifiers()
{
	// Loops over a copy, as Reset is handed the gun and may change the list. The list is emptied
	// only afterwards, so GetBaseStats still answers from BaseStats during the resets.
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
	// Floor -1 marks the cached rarity as out of date. This precedes the broadcast, so a listener
	// that asks for the rarity gets the new gun's.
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
	// The timer manager reports -1 for a handle without a timer and 0 for a timer whose callback
	// is under way, so a Fire called by its own timer is not blocked.
	return World && World->GetTimerManager().GetTimerRemaining(Handle) > 0.0f;
}

bool UGunComponent::CanReloadFromReserve() const
{
	// Without a clip to fill, a reserve can never be used.
	return UnloadedAmmo != 0 && MaxLoadedAmmo > 0;
}

// Spawns one bullet per projectile, each with its own class and direction. Failed spawns are left
// out, so the list may be shorter than NumProjectiles.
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
	// Deferred, so that the values set below and the listeners' changes are in place before
	// BeginPlay. Fire has to call FinishSpawning on each live bullet to complete it.
	SpawnParameters.bDeferConstruction = true;
	ABulletBase* Bullet = World->SpawnActor<ABulletBase>(BulletClass, SpawnTransform, SpawnParameters);
	if (!Bullet)
	{
		return nullptr;
	}
	// Adjusting the spawn may have pushed it; the shot leaves from the muzzle all the same.
	Bullet->SetActorTransform(SpawnTransform);
	Bullet->DamageMultiplier = DamageMultiplier;
	Bullet->IgnoredTypes.Add(AKRAGCharacterBase::StaticClass());
	Bullet->DamageTypeClass = DamageTypeClass;
	Bullet->FiringActor = GetOwner();
	return Bullet;
}

// Without shuffling, the types are dealt out in turn: 3 types and 5 projectiles give the indexes
// 0, 1, 2, 0, 1. The list must not be empty, as the remainder would divide by 0; Fire checks that
// first.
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
	// With an AccuracyAngle of 10, a draw of half the maximum tilts by 5 degrees, and a roll draw
	// of a quarter turns that tilt by 90. The angle is drawn uniformly, so shots lie denser near
	// the axis than at the rim.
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
	// With forward (1, 0, 0), the socket at (50, 5, 10) and the fire point at (30, 0, 0), the dot
	// product is -20 and the result (30, 5, 10). Dividing by Forward | Forward allows for a vector
	// that is not of unit length.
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
	// The shake grows with the damage up to the cap: a multiplier of 4 gives scale 4, one of 40
	// gives 15.
	CameraManager->PlayCameraShake(CameraShakeClass, FMath::Min(DamageMultiplier, MaxCameraShakeScale),
	                               ECameraAnimPlaySpace::CameraLocal, FRotator::ZeroRotator);
}

// The fire handle doubles as the cooldown, because Fire returns while it runs. An automatic gun
// calls Fire again when it ends. Without a fire rate, an automatic gun goes on at the next tick,
// and any other is ready at once.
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

// Generation, copying and presentation.

namespace
{
const FName GunSlotName(TEXT("mat_gun"));
const FName ElementSlotName(TEXT("mat_element"));
const FName EmissiveTintName(TEXT("EmissiveTint"));
const FName EmissiveScalarName(TEXT("EmissiveScalar"));
const FName EmissiveRainbowName(TEXT("EmissiveRainbow"));
const TCHAR* const StarterGunMark = TEXT("Peashooter");

// Resolves each stat's curve at the points the roll put into it. The EStat indexes must match the
// order of the generator's counters.
FGunStats ResolveStats(const FGunArchetype& Archetype, const FGunRoll& Roll)
{
	FGunStats Stats;
	Stats.MaxAmmo =
	    URandomPropertyUtils::ResolveRandomPropertyInt(Archetype.MaxAmmo, Roll.StatPoints[FGunArchetype::StatMaxAmmo]);
	Stats.MaxLoadedAmmo = URandomPropertyUtils::ResolveRandomPropertyInt(
	    Archetype.MaxLoadedAmmo, Roll.StatPoints[FGunArchetype::StatLoadedAmmo]);
	Stats.NumProjectiles = URandomPropertyUtils::ResolveRandomPropertyInt(
	    Archetype.NumProjectiles, Roll.StatPoints[FGunArchetype::StatNumProjectiles]);
	Stats.ReloadTime = URandomPropertyUtils::ResolveRandomPropertyFloat(Archetype.ReloadTime,
	                                                                    Roll.StatPoints[FGunArchetype::StatReloadTime]);
	Stats.FireRate = URandomPropertyUtils::ResolveRandomPropertyFloat(Archetype.FireRate,
	                                                                  Roll.StatPoints[FGunArchetype::StatFireRate]);
	Stats.AccuracyAngle = URandomPropertyUtils::ResolveRandomPropertyFloat(
	    Archetype.AccuracyAngle, Roll.StatPoints[FGunArchetype::StatAccuracyAngle]);
	Stats.DamageMultiplier = URandomPropertyUtils::ResolveRandomPropertyFloat(
	    Archetype.DamageMultiplier, Roll.StatPoints[FGunArchetype::StatDamageMultiplier]);
	return Stats;
}

// Calls SetParameters with the dynamic material, association and index of the layer, for each of the gun's two
// materials that holds it.
template <typename SetterType>
void SetLayerParameters(UGunComponent& Gun, UMaterialFunctionInterface& Layer, SetterType SetParameters)
{
	for (const FName SlotName : {GunSlotName, ElementSlotName})
	{
		// The slot's material may become a dynamic one here even if the layer is then not found in
		// it. A missing slot or material is skipped.
		UMaterialInstanceDynamic* Material = Gun.MakeDynamicMaterial(SlotName);
		FMaterialParameterInfo Place;
		if (Material && UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Material, &Layer, NAME_None, Place))
		{
			SetParameters(*Material, Place.Association, Place.Index);
		}
	}
}

} // namespace

// The gun is touched only after the roll has succeeded, so a failure leaves the old one as it was.
void UGunComponent::SetGunArchetype(const FGunArchetype& Archetype, bool bStarter)
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UGunGenManagerComponent* GunGen = GameMode ? GameMode->GetGunGenManager() : nullptr;
	FGunRoll Roll;
	if (!GunGen || !GunGen->RollGun(Archetype, bStarter, Roll))
	{
		return;
	}
	// Has to precede SetStats, since a modifier's Reset acts on the stats the gun holds at that
	// moment.
	ClearModifiers();
	GunPoints = Roll.GunPoints;
	BulletTypes = {Roll.BulletClass};
	if (KRAGame::bGunSetupEnabled)
	{
		SetStats(ResolveStats(Archetype, Roll));
		// Ammunition is filled from the rolled maximums before the modifiers apply. Unlike in a
		// copy or load, what they do to the counts stays.
		UnloadedAmmo = MaxAmmo;
		LoadedAmmo = MaxLoadedAmmo;
		if (Archetype.GunDisplayData)
		{
			ShowDisplayData(*Archetype.GunDisplayData);
		}
	}
	bAutomatic = Archetype.bAutomatic;
	bUniformAccuracy = Archetype.bUniformAccuracy;
	for (const TSubclassOf<UGunModifier>& ModifierClass : Roll.ModifierClasses)
	{
		AppendModifier(ModifierClass, KRAGame::bGunSetupEnabled);
	}
	GunName = Roll.GunName;
	BroadcastGunChanged();
}

void UGunComponent::BecomeStarterGun()
{
	// A spent gun gets ammunition again only this way.
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UGunGenManagerComponent* GunGen = GameMode ? GameMode->GetGunGenManager() : nullptr;
	// Without a generator or a starter archetype, the gun stays as it is.
	if (const FGunArchetype* Starter = GunGen ? GunGen->GetRandomStarterArchetype() : nullptr)
	{
		SetGunArchetype(*Starter, true);
	}
}

// Places GunPoints in the range expected on the current floor and compares the position with
// running sums of the rarity chances. The result is cached per floor, so a new floor can change a
// gun's rarity.
EGunRarity UGunComponent::CalcRarity() const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* DifficultyData = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	// The data is reached only through a game mode, so past this check GameMode and Difficulty are
	// not null either.
	if (!DifficultyData)
	{
		return CachedRarity;
	}
	const int32 Floor = Difficulty->GetCurrentFloor();
	if (Floor == CachedRarityFloor)
	{
		return CachedRarity;
	}
	// Wide enough for any curve and deviation content may give.
	const FDeviatedIntCurve& PointsCurve = DifficultyData->GunGenPointsCurve;
	const int64 ExpectedPoints = PointsCurve.Resolve(Floor, false, NAME_None);
	// The ends are cut off at 0: an expected 4 with a deviation of 10 gives 0 to 14. If both ends
	// meet, the division below uses 1, not 0.
	const int64 Low = FMath::Max<int64>(0, ExpectedPoints - PointsCurve.Deviation);
	const int64 High = FMath::Max<int64>(0, ExpectedPoints + PointsCurve.Deviation);
	// A float point count over a double range: the position is a double, and so are the comparisons below.
	const double Position = static_cast<float>(GunPoints - Low) / (High == Low ? 1.0 : static_cast<float>(High - Low));

	// In a range of 10 to 30, a gun of 25 points sits at 15 / 20 = 0.75. With chances of, say, 0.5
	// common and 0.3 rare, the limits are 0.5 and 0.8, so it is rare. Positions above the last
	// limit stay legendary.
	EGunRarity Rarity = EGunRarity::Legendary;
	if (Position <= GameMode->CommonGunChance)
	{
		Rarity = EGunRarity::Common;
	}
	else if (Position <= GameMode->CommonGunChance + GameMode->RareGunChance)
	{
		Rarity = EGunRarity::Rare;
	}
	else if (Position <= GameMode->CommonGunChance + GameMode->RareGunChance + GameMode->EpicGunChance)
	{
		Rarity = EGunRarity::Epic;
	}
	CachedRarity = Rarity;
	CachedRarityFloor = Floor;
	return Rarity;
}

// Takes the other gun's base stats and modifier classes and builds modifiers of its own. Copying
// current stats would count effects twice: with a base damage of 2 and a modifier that doubles it,
// the other gun has 4, and doubling again would give 8.
void UGunComponent::CopyGunFrom(UGunComponent* Other)
{
	if (!Other || Other == this)
	{
		return;
	}
	// The old modifiers come off first, so that their resets act on the gun they were applied to.
	ClearModifiers();
	const int32 OtherLoadedAmmo = Other->LoadedAmmo;
	const int32 OtherUnloadedAmmo = Other->UnloadedAmmo;
	BulletTypes = Other->BulletTypes;
	GunName = Other->GunName;
	UIPreview = Other->UIPreview;
	bAutomatic = Other->bAutomatic;
	bUniformAccuracy = Other->bUniformAccuracy;
	GunPoints = Other->GunPoints;
	// The model goes ahead of the materials, because they are set by slot name and the mesh
	// defines the slots.
	SetModel(Other->GetSkeletalMeshAsset(), Other->AnimClass.Get());
	SetPrimaryMaterial(Other->PrimaryMaterial);
	SetSecondaryMaterial(Other->SecondaryMaterial);
	RestoreStatsAndModifiers(Other->GetBaseStats(), OtherLoadedAmmo, OtherUnloadedAmmo, Other->ModifierClasses);
	// An interval or reload begun with the old gun must not run on into the new one.
	ClearTimers();
	BroadcastGunChanged();
}

void UGunComponent::RestoreStatsAndModifiers(const FGunStats& Stats, int32 InLoadedAmmo, int32 InUnloadedAmmo,
                                             const TArray<TSubclassOf<UGunModifier>>& Classes)
{
	// The list has to be empty here, because the first modifier appended saves the stats set below
	// as BaseStats.
	ClearModifiers();
	SetStats(Stats);
	// The modifiers see the ammunition as it will be, and whatever they do to it is undone: it is the gun's state
	// at this moment, not a stat that they put their effect on.
	LoadedAmmo = InLoadedAmmo;
	UnloadedAmmo = InUnloadedAmmo;
	for (const TSubclassOf<UGunModifier>& ModifierClass : Classes)
	{
		AppendModifier(ModifierClass, true);
	}
	LoadedAmmo = InLoadedAmmo;
	UnloadedAmmo = InUnloadedAmmo;
}

void UGunComponent::LoadSaveData(const FGunComponentSaveData& SaveData)
{
	// The old modifiers come off first, so that their resets act on the gun they were applied to, not on the
	// record's stats, model or materials.
	ClearModifiers();
	GunName = SaveData.GunName;
	UIPreview = SaveData.UIPreview;
	UIPreview.SetResourceObject(LoadSavedObject<UObject>(SaveData.UIPreviewResourceObject));
	bAutomatic = SaveData.bAutomatic;
	bUniformAccuracy = SaveData.bUniformAccuracy;
	GunPoints = SaveData.PointValue;
	SetModel(LoadSavedObject<USkeletalMesh>(SaveData.SkeletalMesh),
	         LoadSavedClass<UAnimInstance>(SaveData.AnimClass).Get());
	SetPrimaryMaterial(LoadSavedObject<UMaterialInterface>(SaveData.Material));
	SetSecondaryMaterial(LoadSavedObject<UMaterialInterface>(SaveData.SecondaryMaterial));
	BulletTypes.Empty();
	for (const FString& BulletType : SaveData.BulletTypes)
	{
		BulletTypes.Add(LoadSavedClass<ABulletBase>(BulletType));
	}
	TArray<TSubclassOf<UGunModifier>> Classes;
	for (const FString& ModifierType : SaveData.ModifierTypes)
	{
		Classes.Add(LoadSavedClass<UGunModifier>(ModifierType));
	}
	RestoreStatsAndModifiers(SaveData.GetBaseStats(), SaveData.LoadedAmmo, SaveData.UnloadedAmmo, Classes);
	BroadcastGunChanged();
}

// BaseStats is recorded when the first modifier arrives, so without modifiers it may be out of
// date and the current stats are the base.
FGunStats UGunComponent::GetBaseStats() const
{
	return Modifiers.IsEmpty() ? GetCurrentStats() : BaseStats;
}

// The rarity word is added at display time and not stored in GunName, so it follows the current
// floor. A common gun shows its bare name.
FString UGunComponent::GetDisplayGunName() const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (!GameMode)
	{
		return GunName;
	}
	switch (CalcRarity())
	{
	case EGunRarity::Rare:
		return GameMode->RareString + TEXT(" ") + GunName;
	case EGunRarity::Epic:
		return GameMode->EpicString + TEXT(" ") + GunName;
	case EGunRarity::Legendary:
		return GameMode->LegendaryString + TEXT(" ") + GunName;
	default:
		return GunName;
	}
}

FLinearColor UGunComponent::GetRarityColor() const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (!GameMode)
	{
		return FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	}
	switch (CalcRarity())
	{
	case EGunRarity::Rare:
		return GameMode->RareGunColor;
	case EGunRarity::Epic:
		return GameMode->EpicGunColor;
	case EGunRarity::Legendary:
		return GameMode->LegendaryGunColor;
	default:
		return GameMode->CommonGunColor;
	}
}

// Judged by the name alone. Copying and loading carry the name over, so a starter gun is still
// recognised afterwards.
bool UGunComponent::IsStarterGun() const
{
	return GunName.Contains(StarterGunMark, ESearchCase::IgnoreCase);
}

// Creates the slot's dynamic material on first use; later calls return the same instance, so
// parameters set earlier remain. PrimaryMaterial and SecondaryMaterial still point to the source
// materials, which CopyGunFrom hands on and ResetElementMaterial reads.
UMaterialInstanceDynamic* UGunComponent::MakeDynamicMaterial(FName SlotName)
{
	const int32 SlotIndex = GetMaterialIndex(SlotName);
	UMaterialInterface* Material = SlotIndex == INDEX_NONE ? nullptr : GetMaterial(SlotIndex);
	if (!Material)
	{
		return nullptr;
	}
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Dynamic;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	SetMaterialByName(SlotName, Dynamic);
	return Dynamic;
}

// Writes the source material's emissive values back into the dynamic instance instead of replacing
// it, so its other parameters remain. Values that the source lacks are left alone.
void UGunComponent::ResetElementMaterial()
{
	const int32 SlotIndex = GetMaterialIndex(ElementSlotName);
	UMaterialInstanceDynamic* Element =
	    SlotIndex == INDEX_NONE ? nullptr : Cast<UMaterialInstanceDynamic>(GetMaterial(SlotIndex));
	if (!Element || !SecondaryMaterial)
	{
		return;
	}
	FLinearColor Tint;
	if (SecondaryMaterial->GetVectorParameterValue(FMaterialParameterInfo(EmissiveTintName), Tint))
	{
		Element->SetVectorParameterValue(EmissiveTintName, Tint);
	}
	for (const FName ScalarName : {EmissiveScalarName, EmissiveRainbowName})
	{
		float Value = 0.0f;
		if (SecondaryMaterial->GetScalarParameterValue(FMaterialParameterInfo(ScalarName), Value))
		{
			Element->SetScalarParameterValue(ScalarName, Value);
		}
	}
}

void UGunComponent::SetFresnelParameters(UGunComponent* Gun, FLinearColor FresnelColor, float BaseReflectFraction,
                                         float Exponent)
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(Gun);
	UMaterialFunctionInterface* Layer = GameMode ? GameMode->GetFresnelMaterialLayer() : nullptr;
	if (!Layer)
	{
		return;
	}
	SetLayerParameters(
	    *Gun, *Layer,
	    [&](UMaterialInstanceDynamic& Material, EMaterialParameterAssociation Association, int32 Index)
	    {
		    Material.SetVectorParameterValueByInfo(FMaterialParameterInfo(TEXT("FresnelColor"), Association, Index),
		                                           FresnelColor);
		    Material.SetScalarParameterValueByInfo(
		        FMaterialParameterInfo(TEXT("FresnelBaseReflectFractionIn"), Association, Index), BaseReflectFraction);
		    Material.SetScalarParameterValueByInfo(FMaterialParameterInfo(TEXT("FresnelExponent"), Association, Index),
		                                           Exponent);
	    });
}

void UGunComponent::SetViewmodelParameters(UGunComponent* Gun, bool bIsViewmodel, FVector CameraPosOffset)
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(Gun);
	UMaterialFunctionInterface* Layer = GameMode ? GameMode->GetViewmodelPositionMaterialLayer() : nullptr;
	if (!Layer)
	{
		return;
	}
	SetLayerParameters(*Gun, *Layer,
	                   [&](UMaterialInstanceDynamic& Material, EMaterialParameterAssociation Association, int32 Index)
	                   {
		                   Material.SetScalarParameterValueByInfo(
		                       FMaterialParameterInfo(TEXT("bIsViewmodel"), Association, Index),
		                       bIsViewmodel ? 1.0f : 0.0f);
		                   // Turning the flag off leaves the last offset in the material, as only
		                   // the flag is written then.
		                   if (bIsViewmodel)
		                   {
			                   Material.SetVectorParameterValueByInfo(
			                       FMaterialParameterInfo(TEXT("CameraPosOffset"), Association, Index),
			                       FLinearColor(CameraPosOffset.X, CameraPosOffset.Y, CameraPosOffset.Z, 1.0f));
		                   }
	                   });
}

// Centres the gun or shifts it along Y by the character's offset, according to the setting. An
// uncentred gun whose owner is not a character stays put.
void UGunComponent::ResetLocation()
{
	const UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get();
	if (!Settings)
	{
		return;
	}
	if (Settings->LiveSettings.Gameplay.bGunCentered)
	{
		SetRelativeLocation(FVector::ZeroVector);
	}
	else if (const AKRAGCharacterBase* const Character = Cast<AKRAGCharacterBase>(GetOwner()))
	{
		SetRelativeLocation(FVector(0.0f, Character->RightHandGunOffset, 0.0f));
	}
}

// The braces fill FGunStats in its declaration order, so a reordering there has to be followed
// here.
FGunStats UGunComponent::GetCurrentStats() const
{
	return FGunStats{MaxAmmo, MaxLoadedAmmo, NumProjectiles, ReloadTime, FireRate, AccuracyAngle, DamageMultiplier};
}

void UGunComponent::SetStats(const FGunStats& Stats)
{
	MaxAmmo = Stats.MaxAmmo;
	MaxLoadedAmmo = Stats.MaxLoadedAmmo;
	NumProjectiles = Stats.NumProjectiles;
	ReloadTime = Stats.ReloadTime;
	FireRate = Stats.FireRate;
	AccuracyAngle = Stats.AccuracyAngle;
	DamageMultiplier = Stats.DamageMultiplier;
}

// Has to run before a modifier joins the list and is applied. For a second modifier the stats
// already carry the first one's effect, so they are not taken as the base.
void UGunComponent::RememberBaseStats()
{
	if (Modifiers.IsEmpty())
	{
		BaseStats = GetCurrentStats();
	}
}

void UGunComponent::SetModel(USkeletalMesh* Mesh, UClass* AnimationClass)
{
	// The old animation goes before the mesh changes, so that the new one starts on the new mesh.
	SetAnimInstanceClass(nullptr);
	SetSkeletalMesh(Mesh, true);
	SetAnimInstanceClass(AnimationClass);
}

void UGunComponent::SetPrimaryMaterial(UMaterialInterface* Material)
{
	PrimaryMaterial = Material;
	SetMaterialByName(GunSlotName, Material);
}

void UGunComponent::SetSecondaryMaterial(UMaterialInterface* Material)
{
	SecondaryMaterial = Material;
	SetMaterialByName(ElementSlotName, Material);
}

void UGunComponent::ShowDisplayData(const UGunDisplayData& DisplayData)
{
	UIPreview = DisplayData.UIPreview;
	SetModel(DisplayData.GunBaseMesh, DisplayData.AnimClass.Get());
	if (const TObjectPtr<UMaterialInterface>* Primary =
	        URandomUtils::RandomArrayElement(DisplayData.PrimaryMaterials, KRAGame::GunGenerationStreamName))
	{
		SetPrimaryMaterial(*Primary);
	}
	SetSecondaryMaterial(DisplayData.ElementalMaterial);
}

UGunModifier* UGunComponent::AppendModifier(TSubclassOf<UGunModifier> ModifierClass, bool bApply)
{
	// The class is kept even when empty: it is part of what the gun was rolled or copied with, and of its save.
	ModifierClasses.Add(ModifierClass);
	UGunModifier* Modifier = ModifierClass ? NewObject<UGunModifier>(this, ModifierClass.Get()) : nullptr;
	// ModifierClasses has grown here but Modifiers has not, so the two lists need not match index
	// by index.
	if (!Modifier)
	{
		return nullptr;
	}
	RememberBaseStats();
	// Listed before Apply, so that GetBaseStats already answers from BaseStats while the effect
	// goes on.
	Modifiers.Add(Modifier);
	if (bApply)
	{
		Modifier->Apply(this);
	}
	return Modifier;
}

void UGunComponent::ClearTimers()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(FireTimerHandle);
		World->GetTimerManager().ClearTimer(ReloadTimerHandle);
	}
	FireTimerHandle.Invalidate();
	ReloadTimerHandle.Invalidate();
}
