#pragma once

#include "Components/SkeletalMeshComponent.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/TimerHandle.h"
#include "Guns/GunRarity.h"
#include "Guns/GunStats.h"
#include "Styling/SlateBrush.h"

class ABulletBase;
class UCameraShake;
class UDamageType;
class UGunAnimInstance;
class UGunComponent;
class UGunDisplayData;
class UGunModifier;
class UInputComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USkeletalMesh;
struct FGunArchetype;
struct FGunComponentSaveData;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnPrimaryWeaponChanged, bool);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGunFired, TArray<TWeakObjectPtr<ABulletBase>>);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGunChanged, TWeakObjectPtr<UGunComponent>);

// One gun: its ammunition and stats, the shots and reloads that "Fire" and "Reload" turn into, and the modifiers
// it carries. A shot spawns one bullet actor per projectile; there is no hit-scan.
UCLASS()
class UGunComponent : public USkeletalMeshComponent
{
	DECLARE_CLASS_BODY(UGunComponent, USkeletalMeshComponent)

public:
	UGunComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Both guns of a player are bound; only the active one acts on a press.
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	void StartFire();
	void StopFire();
	// At most one shot.
	void Fire();
	void FinishFireCooldown();
	void Reload();
	void FinishReload();
	// Reloads from the reserve; a gun without a usable reserve becomes a new starter gun.
	void HandleEmptyGun();
	void SetIsPrimaryWeapon(bool bIsPrimary);

	// Creates a modifier of the class with this gun as its outer, keeps it with its class and applies it.
	UGunModifier* AddModifier(TSubclassOf<UGunModifier> ModifierClass);
	void ClearModifiers();
	void BroadcastGunChanged();
	const TArray<TObjectPtr<UGunModifier>>& GetModifiers() const { return Modifiers; }
	const TArray<TSubclassOf<UGunModifier>>& GetModifierClasses() const { return ModifierClasses; }

	UFUNCTION(BlueprintPure)
	bool HasInfiniteAmmo() const { return MaxAmmo < 0; }
	UFUNCTION(BlueprintPure)
	bool IsInitialized() const { return MaxAmmo != 0; }
	UFUNCTION(BlueprintPure)
	bool IsPrimaryWeapon() const { return bIsPrimaryWeapon; }

	// Generation, copying and presentation.
	// One generation into this gun; bStarter gives it a starter bullet. Without the game's game mode, the floor's
	// difficulty data or a bullet class to give it, the gun stays as it is.
	void SetGunArchetype(const FGunArchetype& Archetype, bool bStarter);
	// From the gun's points against the expected range of the floor it is looked at on, cached per floor.
	EGunRarity CalcRarity() const;
	// Makes this gun a copy of the other, its ammunition and modifiers included; itself or no gun changes nothing.
	void CopyGunFrom(UGunComponent* Other);
	// Makes this gun the one the record was taken from; assets that no longer load stay empty.
	void LoadSaveData(const FGunComponentSaveData& SaveData);
	// Replaces the modifiers by new ones of the classes, applied to the stats given as the gun's base stats, and
	// then sets the ammunition, which is state that no modifier re-applies.
	void RestoreStatsAndModifiers(const FGunStats& Stats, int32 InLoadedAmmo, int32 InUnloadedAmmo,
	                              const TArray<TSubclassOf<UGunModifier>>& Classes);
	// The stats as they were before the modifiers changed them.
	FGunStats GetBaseStats() const;
	const FString& GetGunName() const { return GunName; }
	UFUNCTION(BlueprintPure)
	FString GetDisplayGunName() const;
	UFUNCTION(BlueprintPure)
	FLinearColor GetRarityColor() const;
	// Starter archetypes carry "Peashooter" in their names.
	bool IsStarterGun() const;
	// The slot's material as a dynamic instance, made once and kept on the slot; none for a slot without one.
	UMaterialInstanceDynamic* MakeDynamicMaterial(FName SlotName);
	// Puts the element's own emissive values back on its dynamic material, when it has one.
	void ResetElementMaterial();
	static void SetFresnelParameters(UGunComponent* Gun, FLinearColor FresnelColor, float BaseReflectFraction,
	                                 float Exponent);
	static void SetViewmodelParameters(UGunComponent* Gun, bool bIsViewmodel, FVector CameraPosOffset);
	UFUNCTION(BlueprintCallable)
	void ResetLocation();

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<UCameraShake> CameraShakeClass;
	// Negative means infinite ammunition, 0 a gun that was never set up.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 MaxAmmo = 0;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	int32 UnloadedAmmo = 0;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 MaxLoadedAmmo = 0;
	// Negative is an endless clip, never counted down.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	int32 LoadedAmmo = 0;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 NumProjectiles = 0;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ReloadTime = 0.0f;
	// Shots per second; 0 or less fires without an interval.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float FireRate = 0.0f;
	// Degrees a bullet may leave the gun's forward axis by.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float AccuracyAngle = 0.0f;
	// The muzzle, in the component's own space.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FVector FirePoint = FVector::ZeroVector;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TArray<TSubclassOf<ABulletBase>> BulletTypes;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamageMultiplier = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlateBrush UIPreview;
	UPROPERTY()
	TObjectPtr<UMaterialInterface> PrimaryMaterial;
	UPROPERTY()
	TObjectPtr<UMaterialInterface> SecondaryMaterial;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	uint8 bAutomatic : 1 = false;
	// Carried with the gun through generation, copies and saves; firing does not read it.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	uint8 bUniformAccuracy : 1 = false;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	uint8 bShuffleBulletTypes : 1 = false;
	uint8 bFireHeld : 1 = false;

	int32 GunPoints = 0;
	TSubclassOf<UDamageType> DamageTypeClass;
	// The rarity worked out for a floor, forgotten whenever the gun changes.
	mutable int32 CachedRarityFloor = -1;
	mutable EGunRarity CachedRarity = EGunRarity::Common;
	FTimerHandle FireTimerHandle;
	FTimerHandle ReloadTimerHandle;

	FOnPrimaryWeaponChanged OnPrimaryWeaponChanged;
	// Raised once per shot with its bullets before they finish spawning, so that listeners may still move them.
	FOnGunFired OnFired;
	FOnGunChanged OnGunChanged;

private:
	UGunAnimInstance* GetGunAnimInstance() const;
	bool IsTimerRunning(const FTimerHandle& Handle) const;
	bool CanReloadFromReserve() const;
	TArray<TWeakObjectPtr<ABulletBase>> SpawnShot();
	ABulletBase* SpawnBullet(UClass* BulletClass, const FTransform& SpawnTransform);
	UClass* PickBulletClass(int32 ProjectileIndex) const;
	FTransform MakeBulletTransform() const;
	FVector GetMuzzleOrigin() const;
	void PlayFireCameraShake() const;
	void ScheduleNextShot(float Interval);

	// Generation, copying and presentation.
	void BecomeStarterGun();
	FGunStats GetCurrentStats() const;
	void SetStats(const FGunStats& Stats);
	// Taken as the first modifier comes on, so that it holds the stats before any modifier.
	void RememberBaseStats();
	void SetModel(USkeletalMesh* Mesh, UClass* AnimationClass);
	void SetPrimaryMaterial(UMaterialInterface* Material);
	void SetSecondaryMaterial(UMaterialInterface* Material);
	void ShowDisplayData(const UGunDisplayData& DisplayData);
	// Keeps the class and, for a real one, a modifier made from it; applied unless gun setup is switched off.
	UGunModifier* AppendModifier(TSubclassOf<UGunModifier> ModifierClass, bool bApply);
	void ClearTimers();

	UPROPERTY(EditDefaultsOnly)
	FString GunName;
	UPROPERTY()
	TArray<TObjectPtr<UGunModifier>> Modifiers;
	TArray<TSubclassOf<UGunModifier>> ModifierClasses;
	bool bIsPrimaryWeapon = true;
	FGunStats BaseStats;
};
