/*
 * Picks the adjective for a gun's name in two independent steps. A stat index selects one of the
 * asset's lists, then the sign of the stat's points selects its gained or lost half, and their
 * size selects the word.
 */
#include "Guns/GunNamingSchemeDataAsset.h"

#include "Guns/GunArchetype.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UGunNamingSchemeDataAsset, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FGunName, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FGunNamingData, KRAGAME_PACKAGE)

namespace
{
// Wide enough that the magnitude of the lowest int32 stays exact.
int64 Magnitude(int32 Value)
{
	return FMath::Abs(static_cast<int64>(Value));
}
} // namespace

const FString& UGunNamingSchemeDataAsset::GetNameAdjective(const FGunNamingData& NamingData, int32 Points)
{
	// Static because the result is returned by reference and must outlive the call.
	static const FString NoAdjective;
	if (Points == 0)
	{
		return NoAdjective;
	}
	const TArray<FGunName>& Descriptors = Points < 0 ? NamingData.NegativeDescriptors : NamingData.PositiveDescriptors;
	const int64 Reached = Magnitude(Points);
	const FGunName* Best = nullptr;
	for (const FGunName& Descriptor : Descriptors)
	{
		const int64 Threshold = Magnitude(Descriptor.Threshold);
		// Descriptors may stand in any order. With thresholds 5, 1 and 3, -4 points reach 4, so 5
		// is skipped, 1 is taken and 3 replaces it.
		if (Threshold <= Reached && (!Best || Threshold > Magnitude(Best->Threshold)))
		{
			Best = &Descriptor;
		}
	}
	return Best ? Best->Adjective : NoAdjective;
}

const FGunNamingData& UGunNamingSchemeDataAsset::GetNamingData(int32 StatIndex) const
{
	switch (StatIndex)
	{
	case FGunArchetype::StatMaxAmmo:
		return MaxAmmoNamingData;
	case FGunArchetype::StatLoadedAmmo:
		return LoadedAmmoNamingData;
	case FGunArchetype::StatNumProjectiles:
		return NumProjectilesNamingData;
	case FGunArchetype::StatReloadTime:
		return ReloadTimeNamingData;
	case FGunArchetype::StatFireRate:
		return FireRateNamingData;
	case FGunArchetype::StatAccuracyAngle:
		return AccuracyAngleNamingData;
	// Any index without a case of its own also lands here.
	default:
		return DamageMultiplierNamingData;
	}
}
