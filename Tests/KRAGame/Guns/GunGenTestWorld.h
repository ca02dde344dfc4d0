#pragma once

#include "Guns/BulletBase.h"
#include "Guns/GunModifier.h"
#include "Support/GameEngineFixture.h"
#include "Support/ScopedConsoleVariable.h"

class AKRAGameGameModeBase;
class UBulletTypesDataAsset;
class UDifficultyDataAsset;
class UDifficultyManagerComponent;
class UGunComponent;
class UGunGenManagerComponent;
class UGunModifierDataAsset;

// A modifier whose cost each test sets on its default object.
class UGunGenPricedModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunGenPricedModifier, UGunModifier)

public:
	UGunGenPricedModifier();
};

// A modifier that no other of its class may join, for lists that hold it several times.
class UGunGenExclusiveModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunGenExclusiveModifier, UGunModifier)

public:
	UGunGenExclusiveModifier();
};

// Two modifiers whose names sort apart only when the case is ignored: "apple" before "Banana".
class UGunGenAppleModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunGenAppleModifier, UGunModifier)

public:
	UGunGenAppleModifier();
};

class UGunGenBananaModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunGenBananaModifier, UGunModifier)

public:
	UGunGenBananaModifier();
};

// A bullet whose cost each test sets on its default object; it adds no word to the gun's name.
class AGunGenPricedBullet : public ABulletBase
{
	DECLARE_CLASS_BODY(AGunGenPricedBullet, ABulletBase)
};

// Changes a stat the way a golden gun does: doubles the damage multiplier when applied, halves it when reset.
class UGunGenGoldenModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunGenGoldenModifier, UGunModifier)

public:
	UGunGenGoldenModifier();

	void Apply(UGunComponent* Gun) override;
	void Reset(UGunComponent* Gun) override;

	static int32 NumApplied;
	static int32 NumReset;
};

// A floor of the content game mode, whose gun generator holds the project's gun content.
class GunGenTestWorld : public FGameEngineFixture
{
protected:
	GunGenTestWorld();
	void SetUp() override;
	void TearDown() override;
	virtual UClass* GetGameModeClass() const;

	AKRAGameGameModeBase* GetGameMode() const;
	UGunGenManagerComponent* GetGunGen() const;
	UDifficultyManagerComponent* GetDifficulty() const;
	UDifficultyDataAsset* GetDifficultyData() const;

	// Seeds "GunGeneration"; a copy of the stream predicts the draws.
	FRandomStream& SeedGunGeneration(int32 Seed);
	static void SetPointsToDeduct(int32 Points);
	static void SetPrices(int32 ModifierPrice, int32 BulletPrice);

	// Floors whose curves are flat: every floor gives Points (give or take the deviation), the modifier chance and
	// the number of unlocked archetypes.
	UDifficultyDataAsset* UseFlatDifficulty(int32 Points, int32 PointsDeviation, float ModifierChance,
	                                        int32 UnlockedArchetypes = 1);
	UGunModifierDataAsset* UseModifiers(const TArray<TSubclassOf<UGunModifier>>& ModifierClasses);
	UBulletTypesDataAsset* UseBullets(const TArray<TSubclassOf<ABulletBase>>& BulletClasses);

	// A bare gun on a pawn of its own in the floor's world.
	UGunComponent* SpawnGun();

private:
	// Tests change how many points a template loses; the next test finds the value as this one did.
	FScopedConsoleVariable PointsToDeductGuard;
};

// Advances a stream by a number of draws.
void SkipDraws(FRandomStream& Stream, int32 Count);
