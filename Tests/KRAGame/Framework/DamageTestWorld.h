#pragma once

#include "CoreGlobals.h"
#include "CoreUObject.h"
#include "Engine/DamageEvents.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Framework/DOTDamageType.h"
#include "Framework/HealthComponent.h"
#include "Framework/MovementSpeedDamageType.h"
#include "Framework/SpawnActorOnKillDamageType.h"
#include "Framework/StunDamageType.h"
#include "GameFramework/Character.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class FHealthComponentTestAccess
{
public:
	static void AddDamageMultiplier(UHealthComponent& Health, UObject* Source, float Factor)
	{
		Health.DamageMultipliers.FindOrAdd(Source).Add(Factor);
		Health.bDamageMultiplierDirty = true;
	}
	static void AddHealingMultiplier(UHealthComponent& Health, UObject* Source, float Factor)
	{
		Health.HealingMultipliers.FindOrAdd(Source).Add(Factor);
		Health.bHealingMultiplierDirty = true;
	}
	static FTimerHandle GetDamageOverTimeTimer(const UHealthComponent& Health) { return Health.DamageOverTimeTimer; }
};

// A shootable actor: a scene root and a health component that its damage entry hands every hit to.
class AHealthTestActor : public AActor
{
	DECLARE_CLASS_BODY(AHealthTestActor, AActor)

public:
	AHealthTestActor();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;

	TObjectPtr<UHealthComponent> Health;
};

// A walking victim with health, as the player and the enemies are.
class AHealthTestWalker : public ACharacter
{
	DECLARE_CLASS_BODY(AHealthTestWalker, ACharacter)

public:
	AHealthTestWalker();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;

	TObjectPtr<UHealthComponent> Health;
};

// A victim with a root and nothing else: no health, no movement.
class ADamageTestProp : public AActor
{
	DECLARE_CLASS_BODY(ADamageTestProp, AActor)

public:
	ADamageTestProp();
};

// What the spawn-on-kill type leaves behind in the tests.
class ADamageTestRemains : public AActor
{
	DECLARE_CLASS_BODY(ADamageTestRemains, AActor)

public:
	ADamageTestRemains();
};

// Content-like damage types: each sets its values and a hit effect in its constructor.
class UTestBurnDamageType : public UDOTDamageType
{
	DECLARE_CLASS_BODY(UTestBurnDamageType, UDOTDamageType)

public:
	UTestBurnDamageType();
};

class UTestSlowDamageType : public UMovementSpeedDamageType
{
	DECLARE_CLASS_BODY(UTestSlowDamageType, UMovementSpeedDamageType)

public:
	UTestSlowDamageType();
};

class UTestStunDamageType : public UStunDamageType
{
	DECLARE_CLASS_BODY(UTestStunDamageType, UStunDamageType)

public:
	UTestStunDamageType();
};

class UTestRemainsDamageType : public USpawnActorOnKillDamageType
{
	DECLARE_CLASS_BODY(UTestRemainsDamageType, USpawnActorOnKillDamageType)

public:
	UTestRemainsDamageType();
};

// A game damage type whose numbers take a random colour on every hit.
class UTestRainbowDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(UTestRainbowDamageType, UKRAGDamageType)

public:
	UTestRainbowDamageType() { bRandomizeDamageNumberColor = true; }
};

// An engine damage type that is none of the game's.
class UTestEngineDamageType : public UDamageType
{
	DECLARE_CLASS_BODY(UTestEngineDamageType, UDamageType)
};

// Everything a health component reported, in order.
class UHealthEventRecorder : public UObject
{
	DECLARE_CLASS_BODY(UHealthEventRecorder, UObject)

public:
	void Listen(UHealthComponent* Health);

	void HandleDamaged(TWeakObjectPtr<UHealthComponent>, float Amount) { Damaged.Add(Amount); }
	void HandleHealed(TWeakObjectPtr<UHealthComponent>, float Amount) { Healed.Add(Amount); }
	void HandleHealthChanged(TWeakObjectPtr<UHealthComponent>, float NewHealth) { HealthChanged.Add(NewHealth); }
	void HandleDeath(TWeakObjectPtr<UHealthComponent>) { ++Deaths; }

	float TotalHealed() const;

	TArray<float> Damaged;
	TArray<float> Healed;
	TArray<float> HealthChanged;
	int32 Deaths = 0;
};

// The least world the damage road needs: a begun-play world stepped at the fixed frame step.
class DamageTestWorld : public ::testing::Test
{
protected:
	static constexpr float FrameStep = 1.0f / 60.0f;

	void SetUp() override;
	void TearDown() override;

	void StepFrames(int32 Count);
	// Whole frames covering the seconds of world time asked for.
	void StepSeconds(float Seconds);

	template <typename T> T* Spawn(const FVector& Location = FVector::ZeroVector)
	{
		return World->SpawnActor<T>(T::StaticClass(), Location);
	}
	// An actor whose health stands at CurrentHealth out of MaxHealth, with a recorder listening to it.
	AHealthTestActor* SpawnWithHealth(float MaxHealth, float CurrentHealth,
	                                  const FVector& Location = FVector::ZeroVector);
	UHealthEventRecorder* Listen(UHealthComponent* Health);
	TArray<AActor*> GetActorsOfClass(UClass* Class) const;

	static float Hit(UHealthComponent* Health, float Amount, TSubclassOf<UDamageType> DamageTypeClass = nullptr,
	                 bool bOverrideMaxHealth = false)
	{
		return Health->TakeDamage(Amount, FDamageEvent(DamageTypeClass), bOverrideMaxHealth);
	}

	TUniquePtr<FTestWorld> TestWorld;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	UHealthEventRecorder* Recorder = nullptr;
};
