#pragma once

#include "CoreUObject.h"

class ABulletBase;
class USoundBase;

// How a turret enemy fires: which bullets, how many per burst and per attack, how often it decides to attack, how
// far and how straight it shoots, and from which sockets of its gun the bursts leave in turn.
USTRUCT(BlueprintType)
struct FRangedAttackStats
{
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TArray<TSubclassOf<ABulletBase>> BulletTypes;
	// A random bullet class per projectile instead of cycling through them.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bShuffleBulletTypes = true;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 NumProjectiles = 1;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 NumProjectilesDeviation = 0;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 NumBursts = 2;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 NumBurstsDeviation = 1;
	// Seconds over which the bursts of one attack are spread.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float BurstDuration = 1.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float BurstDurationDeviation = 0.3f;
	// Attack decisions per second while strafing.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float FireRate = 4.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float FireRateDeviation = 0.1f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float BulletDamageMultiplier = 1.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float BulletDamageMultiplierDeviation = 0.0f;
	// Degrees a bullet may stray from the fire direction.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float AccuracyAngle = 5.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float LOSSphereRadius = 5.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MaximumDistance = 500.0f;
	// Sockets of the gun mesh the bursts leave from in turn.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TArray<FName> FirePoints;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<USoundBase> FireSound;

	int32 FirePointIndex = 0;
	// Whether the turret parts follow the player; off while the enemy stands in a hit-stop or spins stunned.
	bool bAimAtPlayer = true;
};
