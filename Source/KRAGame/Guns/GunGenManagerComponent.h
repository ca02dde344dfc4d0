#pragma once

#include "Components/ActorComponent.h"
#include "Guns/GunArchetype.h"

class ABulletBase;
class AKRAGameGameModeBase;
class UBulletTypesDataAsset;
class UGunArchetypeAsset;
class UGunModifier;
class UGunModifierDataAsset;
class UGunNamingSchemeDataAsset;

namespace KRAGame
{
// Cleared only while the gun-rolling cheats count guns: generations then draw as always but leave the gun's stats,
// model and modifiers alone, and clearing a gun's modifiers does not reset them.
extern bool bGunSetupEnabled;
} // namespace KRAGame

// What one generation draws from the "GunGeneration" stream, before any of it reaches the gun.
struct FGunRoll
{
	int32 GunPoints = 0;
	// Points won (positive) or lost (negative) on each stat, in the archetype's stat order.
	int32 StatPoints[FGunArchetype::NumStats] = {};
	// The budget and the deduction as they stood once the modifiers and the bullet were paid for.
	int32 SpendPoints = 0;
	int32 DeductPoints = 0;
	float ModifierChance = 0.0f;
	int32 ModifierCost = 0;
	// In name order; only real modifier classes.
	TArray<TSubclassOf<UGunModifier>> ModifierClasses;
	TSubclassOf<ABulletBase> BulletClass;
	FString GunName;
};

// The gun generator of a level: it holds the content guns are made from, chooses archetypes, draws modifiers and
// rolls the points, bullet and name of each generated gun.
UCLASS()
class UGunGenManagerComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UGunGenManagerComponent, UActorComponent)

public:
	// One of the archetypes the current floor unlocks; none without archetypes or without the game's game mode.
	const FGunArchetype* GetRandomUnlockedArchetype() const;
	const FGunArchetype* GetRandomStarterArchetype() const;
	// Draws while the decaying chance holds and the budget lasts; the last modifier drawn may exceed the budget.
	// Two modifiers that share a compatibility filter are never both drawn.
	TArray<TSubclassOf<UGunModifier>> GetRandomModifiers(int32 PointBudget, float Chance, int32& OutCost,
	                                                     EForceModifierSettings Force) const;
	// False, with nothing drawn, when the floor's difficulty data or a bullet class to give the gun is missing.
	bool RollGun(const FGunArchetype& Archetype, bool bStarter, FGunRoll& OutRoll) const;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UGunArchetypeAsset> GunArchetypesAsset;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UGunArchetypeAsset> StarterGunArchetypesAsset;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UBulletTypesDataAsset> BulletTypesAsset;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UBulletTypesDataAsset> StarterBulletTypesAsset;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UGunModifierDataAsset> GunModifierDataAsset;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UGunNamingSchemeDataAsset> GunNamingSchemeDataAsset;
	// Applied to the modifier chance after each draw.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float GunModifierChanceDecay = 0.5f;

private:
	FString MakeGunName(const FGunArchetype& Archetype, const FGunRoll& Roll, const FString& BulletWord) const;
};
