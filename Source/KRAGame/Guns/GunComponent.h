#pragma once

#include "Components/SkeletalMeshComponent.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/TimerHandle.h"
#include "Guns/GunRarity.h"
#include "Styling/SlateBrush.h"

class ABulletBase;
class UCameraShake;
class UDamageType;
class UGunAnimInstance;
class UGunComponent;
class UGunModifier;
class UInputComponent;
class UMaterialInterface;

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
	// Reloads from the reserve; a gun without a usable reserve stays as it is.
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
	int32 CachedRarityFloor = -1;
	EGunRarity CachedRarity = EGunRarity::Common;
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

	UPROPERTY(EditDefaultsOnly)
	FString GunName;
	UPROPERTY()
	TArray<TObjectPtr<UGunModifier>> Modifiers;
	TArray<TSubclassOf<UGunModifier>> ModifierClasses;
	bool bIsPrimaryWeapon = true;
};
