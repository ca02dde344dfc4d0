/*
 * Bundles the floor-dependent curves, each with its own random spread. It holds no logic: a reader
 * resolves a curve with the floor number and a stream name.
 */
#pragma once

#include "Engine/DataAsset.h"
#include "Framework/DeviatedFloatCurve.h"
#include "Framework/DeviatedIntCurve.h"

// Every value that grows with depth, as curves by floor.
UCLASS(BlueprintType)
class UDifficultyDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UDifficultyDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedIntCurve GunGenPointsCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedIntCurve GunGenAllowedArchetypesCurve;

	// Highest index into a room's PossibleObjectives that its draw may reach; the room caps it at
	// its last entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedIntCurve RoomObjectiveAllowedIndices;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedFloatCurve GunGenModifierChanceCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedIntCurve EnemySpawnerPointsCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedFloatCurve EnemyHealthMultiplierCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDeviatedFloatCurve EnemyDamageMultiplierCurve;
};
