#pragma once

#include "Engine/DataAsset.h"

// An adjective that names a stat from a number of points on, gained or lost.
USTRUCT(BlueprintType)
struct FGunName
{
	// In absolute value: the points from which the adjective applies.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 Threshold = 0;
	// The word, without a trailing blank.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString Adjective;
};

// The adjectives of one stat: positive ones for points gained, negative ones for points lost.
USTRUCT(BlueprintType)
struct FGunNamingData
{
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FGunName> PositiveDescriptors;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FGunName> NegativeDescriptors;
};

// The adjectives that a generated gun's name begins with, one list per stat.
UCLASS(BlueprintType)
class UGunNamingSchemeDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UGunNamingSchemeDataAsset, UDataAsset)

public:
	// The adjective of the largest threshold the points reach, the first of equal ones; empty when none applies.
	static const FString& GetNameAdjective(const FGunNamingData& NamingData, int32 Points);

	// The naming data of a stat, by its index in the archetype's stat order.
	const FGunNamingData& GetNamingData(int32 StatIndex) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData MaxAmmoNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData LoadedAmmoNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData NumProjectilesNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData ReloadTimeNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData FireRateNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData AccuracyAngleNamingData;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FGunNamingData DamageMultiplierNamingData;
};
