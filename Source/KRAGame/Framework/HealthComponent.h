#pragma once

#include "Components/ActorComponent.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/TimerHandle.h"

class UHealthComponent;
class UKRAGDamageType;
struct FDamageEvent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnHealthAmountEvent, TWeakObjectPtr<UHealthComponent>, float);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnHealthDeathEvent, TWeakObjectPtr<UHealthComponent>);

// One running damage-over-time effect.
struct FDamageOverTime
{
	float DamagePerSecond = 0.0f;
	float TimeLeft = 0.0f;
	FLinearColor Color = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};

// The single path by which damage and healing reach the player, the enemies and the shootable objects. A positive
// amount is damage, a negative one healing; every change is reported through the four events.
UCLASS(Config = Engine)
class UHealthComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UHealthComponent, UActorComponent)

public:
	UHealthComponent();

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable)
	float TakeDamage(float Amount, const FDamageEvent& Event, bool bOverrideMaxHealth);

	// Each true adds one source of invincibility and each false takes one away; there is no lower bound.
	UFUNCTION(BlueprintCallable)
	void SetInvincible(bool bValue);

	UFUNCTION(BlueprintPure)
	float BP_GetCurrentHealth() const { return CurrentHealth; }

	UFUNCTION(BlueprintPure)
	bool BP_IsDead() const { return bDead; }

	UFUNCTION(BlueprintPure)
	bool BP_IsInvincible() const;

	// Returns the amount applied: positive for damage, negative for healing, 0 when refused. ColorOverride tints
	// the damage number instead of the damage type's colour.
	float TakeDamageInternal(float Amount, const FDamageEvent& Event, bool bOverrideMaxHealth,
	                         TOptional<FLinearColor> ColorOverride = {});
	// Effects run side by side, each in quarter-second portions on one shared timer.
	void AddDamageOverTime(float DamagePerSecond, float Duration, FLinearColor Color);

	float GetDamageMultiplier() const;
	float GetHealingMultiplier() const;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MaxHealth = 0.0f;
	// Health at BeginPlay when positive; MaxHealth otherwise.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float StartingHealth = 0.0f;
	// A single hit taken above this health leaves at least this much.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MaximumHealthForDeath = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float HealthRegenRate = 0.0f;
	// The healing cap while overheal is allowed.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MaxOverhealHealth = 200.0f;
	// Sources that currently allow overheal; allowed at 1 or more.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	int32 AllowOverhealRefCounted = 0;
	// Health lost per second above MaxHealth while overheal is not allowed.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float OverhealDecayRate = 2.5f;

	// -1 until BeginPlay; a health restored before then is kept.
	float CurrentHealth = -1.0f;
	// Set at the first change that leaves health at 0 or below; never cleared.
	bool bDead = false;

	FOnHealthAmountEvent OnDamaged;
	// The healing done, as a positive amount.
	FOnHealthAmountEvent OnHealed;
	FOnHealthAmountEvent OnHealthChanged;
	FOnHealthDeathEvent OnDeath;

private:
	friend class FHealthComponentTestAccess;

	static const UKRAGDamageType* FindGameDamageType(const FDamageEvent& Event);
	static float MultiplyFactors(const TMap<TWeakObjectPtr<UObject>, TArray<float>>& Multipliers);
	void UpdateDamageOverTime();

	UPROPERTY(EditDefaultsOnly)
	int32 bInvincible = 0;
	// Scales the random offset of damage numbers; negative turns them off.
	UPROPERTY(EditDefaultsOnly)
	float DamageTextRadiusScale = 1.0f;
	UPROPERTY(EditDefaultsOnly)
	float DamageTextMultiplier = 5.0f;
	UPROPERTY(EditDefaultsOnly)
	float DamageTextDeviation = 2.0f;

	// Every factor of every contributor multiplies the amount.
	TMap<TWeakObjectPtr<UObject>, TArray<float>> DamageMultipliers;
	TMap<TWeakObjectPtr<UObject>, TArray<float>> HealingMultipliers;
	mutable float CachedDamageMultiplier = 1.0f;
	mutable float CachedHealingMultiplier = 1.0f;
	mutable bool bDamageMultiplierDirty = true;
	mutable bool bHealingMultiplierDirty = true;

	TArray<FDamageOverTime> DamageOverTimeEntries;
	FTimerHandle DamageOverTimeTimer;
};
