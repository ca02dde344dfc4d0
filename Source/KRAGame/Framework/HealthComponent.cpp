#include "Framework/HealthComponent.h"

#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Framework/KRAGDamageType.h"
#include "GameFramework/Actor.h"
#include "KRAGame.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UHealthComponent, KRAGAME_PACKAGE)

namespace
{
constexpr float DamageOverTimeInterval = 0.25f;
}

UHealthComponent::UHealthComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	if (CurrentHealth == -1.0f)
	{
		CurrentHealth = StartingHealth > 0.0f ? StartingHealth : MaxHealth;
	}
}

void UHealthComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                     FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bDead)
	{
		return;
	}
	if (CurrentHealth > MaxHealth && AllowOverhealRefCounted == 0)
	{
		CurrentHealth = FMath::Max(MaxHealth, CurrentHealth - DeltaTime * OverhealDecayRate);
		OnHealthChanged.Broadcast(this, CurrentHealth);
	}
	const float Regenerated = DeltaTime * HealthRegenRate;
	if (Regenerated != 0.0f)
	{
		TakeDamageInternal(-Regenerated, FDamageEvent(), false);
	}
}

float UHealthComponent::TakeDamage(float Amount, const FDamageEvent& Event, bool bOverrideMaxHealth)
{
	return TakeDamageInternal(Amount, Event, bOverrideMaxHealth);
}

void UHealthComponent::SetInvincible(bool bValue)
{
	bInvincible += bValue ? 1 : -1;
}

bool UHealthComponent::BP_IsInvincible() const
{
	const AActor* Owner = GetOwner();
	return bInvincible >= 1 || (Owner && !Owner->CanBeDamaged());
}

float UHealthComponent::TakeDamageInternal(float Amount, const FDamageEvent& Event, bool bOverrideMaxHealth,
                                           [[maybe_unused]] TOptional<FLinearColor> ColorOverride)
{
	if (bDead)
	{
		return 0.0f;
	}
	// Healing is never refused.
	if (Amount >= 0.0f && BP_IsInvincible())
	{
		return 0.0f;
	}
	// The type acts on the raw hit, healing included, before any multiplier. Its number colour is taken on every
	// such hit, shown or not, so that a type with random colours draws from the unnamed stream as a replay expects.
	const UKRAGDamageType* DamageType = FindGameDamageType(Event);
	if (DamageType)
	{
		DamageType->OnApplied(GetOwner());
		DamageType->GetDamageTextColor();
	}
	if (Amount > 0.0f)
	{
		Amount *= GetDamageMultiplier();
	}
	else if (Amount < 0.0f)
	{
		Amount *= GetHealingMultiplier();
	}

	const float PreviousHealth = CurrentHealth;
	float NewHealth = CurrentHealth - Amount;
	if (CurrentHealth > MaximumHealthForDeath)
	{
		NewHealth = FMath::Max(NewHealth, MaximumHealthForDeath);
	}
	CurrentHealth = NewHealth;

	// Only healing is capped, so an overhealed actor keeps its excess until it decays; and a heal never takes
	// away health that already stands above the cap.
	const float HealingCap = AllowOverhealRefCounted >= 1 ? MaxOverhealHealth : MaxHealth;
	if (CurrentHealth > HealingCap && !bOverrideMaxHealth && Amount < 0.0f)
	{
		CurrentHealth = FMath::Max(HealingCap, PreviousHealth);
		Amount = PreviousHealth - CurrentHealth;
	}

	if (Amount > 0.0f)
	{
		OnDamaged.Broadcast(this, Amount);
		OnHealthChanged.Broadcast(this, CurrentHealth);
	}
	else if (Amount < 0.0f)
	{
		OnHealed.Broadcast(this, -Amount);
		OnHealthChanged.Broadcast(this, CurrentHealth);
	}

	// A listener may already have dealt the killing blow through a nested call; death is raised once.
	if (CurrentHealth <= 0.0f && !bDead)
	{
		bDead = true;
		if (DamageType)
		{
			DamageType->OnKill(GetOwner());
		}
		OnDeath.Broadcast(this);
	}
	return Amount;
}

void UHealthComponent::AddDamageOverTime(float DamagePerSecond, float Duration, FLinearColor Color)
{
	// An effect without a positive duration has nothing to deal; its one shortened portion would heal instead.
	if (!(Duration > 0.0f))
	{
		return;
	}
	DamageOverTimeEntries.Add(FDamageOverTime{DamagePerSecond, Duration, Color});
	if (DamageOverTimeEntries.Num() != 1)
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(DamageOverTimeTimer, this, &UHealthComponent::UpdateDamageOverTime,
		                                  DamageOverTimeInterval, true);
	}
}

void UHealthComponent::UpdateDamageOverTime()
{
	// Effects added by this round's hits wait for the next round.
	const int32 RunningEntries = DamageOverTimeEntries.Num();
	for (int32 Index = 0; Index < RunningEntries; ++Index)
	{
		FDamageOverTime& Entry = DamageOverTimeEntries[Index];
		const float Portion = Entry.DamagePerSecond * FMath::Min(DamageOverTimeInterval, Entry.TimeLeft);
		Entry.TimeLeft -= DamageOverTimeInterval;
		// Copied out: a listener's reaction may add an effect and move the array.
		const FLinearColor Color = Entry.Color;
		TakeDamageInternal(Portion, FDamageEvent(), false, Color);
	}
	DamageOverTimeEntries.RemoveAll([](const FDamageOverTime& Entry) { return Entry.TimeLeft <= 0.0f; });
	if (DamageOverTimeEntries.IsEmpty())
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(DamageOverTimeTimer);
		}
		DamageOverTimeTimer.Invalidate();
	}
}

float UHealthComponent::GetDamageMultiplier() const
{
	if (bDamageMultiplierDirty)
	{
		CachedDamageMultiplier = MultiplyFactors(DamageMultipliers);
		bDamageMultiplierDirty = false;
	}
	return CachedDamageMultiplier;
}

float UHealthComponent::GetHealingMultiplier() const
{
	if (bHealingMultiplierDirty)
	{
		CachedHealingMultiplier = MultiplyFactors(HealingMultipliers);
		bHealingMultiplierDirty = false;
	}
	return CachedHealingMultiplier;
}

const UKRAGDamageType* UHealthComponent::FindGameDamageType(const FDamageEvent& Event)
{
	const UClass* TypeClass = Event.DamageTypeClass.Get();
	if (!TypeClass || !TypeClass->IsChildOf<UKRAGDamageType>())
	{
		return nullptr;
	}
	return TypeClass->GetDefaultObject<UKRAGDamageType>();
}

float UHealthComponent::MultiplyFactors(const TMap<TWeakObjectPtr<UObject>, TArray<float>>& Multipliers)
{
	float Product = 1.0f;
	for (const auto& Contribution : Multipliers)
	{
		for (const float Factor : Contribution.Value)
		{
			Product *= Factor;
		}
	}
	return Product;
}
