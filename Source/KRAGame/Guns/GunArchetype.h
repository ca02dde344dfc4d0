#pragma once

#include "Framework/RandomPropertyFloat.h"
#include "Framework/RandomPropertyInt.h"
#include "Guns/ForceModifierSettings.h"

class UGunDisplayData;

// The template a gun is generated from: a point-buy curve for each of the seven stats, the model and the flags the
// gun takes over. A gun keeps no reference to it; generation copies what it needs.
USTRUCT(BlueprintType)
struct FGunArchetype
{
	// The stats in the order that the generator's point counters and the naming scheme share.
	enum EStat : int32
	{
		StatMaxAmmo,
		StatLoadedAmmo,
		StatNumProjectiles,
		StatReloadTime,
		StatFireRate,
		StatAccuracyAngle,
		StatDamageMultiplier,
		NumStats
	};

	// The end of every gun name made from this archetype.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName ArchetypeName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyInt MaxAmmo;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyInt MaxLoadedAmmo;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyInt NumProjectiles;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyFloat ReloadTime;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyFloat FireRate;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyFloat AccuracyAngle;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomPropertyFloat DamageMultiplier;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UGunDisplayData> GunDisplayData;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 bAutomatic : 1 = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 bUniformAccuracy : 1 = false;
	// Scales the gun's points by the game mode's CommonGunChance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 bNerf : 1 = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EForceModifierSettings ForceModifierSettings = EForceModifierSettings::NoForce;
};
