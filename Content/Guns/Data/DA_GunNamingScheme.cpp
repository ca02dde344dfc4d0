/*
 * Registers the asset that turns a gun's stat points into descriptive words. One helper builds the
 * thresholds for each stat, so the seven stats share the same steps and differ only in their
 * words.
 */
#include "Guns/GunNamingSchemeDataAsset.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Three points either way earn a stat its word, six a stronger one.
FGunNamingData Words(const TCHAR* Gained, const TCHAR* GainedMuch, const TCHAR* Lost)
{
	FGunNamingData Data;
	Data.PositiveDescriptors = {{3, Gained}, {6, GainedMuch}};
	// The threshold for lost points is stored as a positive 3, and there is no second step: a loss
	// of 6 has no stronger word here.
	Data.NegativeDescriptors = {{3, Lost}};
	return Data;
}

const TAssetRegistration<UGunNamingSchemeDataAsset>
    GunNamingScheme(TEXT("/Game/Guns/Data/DA_GunNamingScheme.DA_GunNamingScheme"),
                    [](UGunNamingSchemeDataAsset& Asset)
                    {
	                    Asset.MaxAmmoNamingData = Words(TEXT("Stocked"), TEXT("Bottomless"), TEXT("Rationed"));
	                    Asset.LoadedAmmoNamingData = Words(TEXT("Extended"), TEXT("Drum-Fed"), TEXT("Compact"));
	                    Asset.NumProjectilesNamingData = Words(TEXT("Scattering"), TEXT("Spraying"), TEXT("Focused"));
	                    // Words follow points, not the raw number: points gained in reload time
	                    // read as "Quick", points lost as "Sluggish".
	                    Asset.ReloadTimeNamingData = Words(TEXT("Quick"), TEXT("Instant"), TEXT("Sluggish"));
	                    Asset.FireRateNamingData = Words(TEXT("Rapid"), TEXT("Frenzied"), TEXT("Patient"));
	                    Asset.AccuracyAngleNamingData = Words(TEXT("Steady"), TEXT("Precise"), TEXT("Wobbly"));
	                    Asset.DamageMultiplierNamingData = Words(TEXT("Mighty"), TEXT("Devastating"), TEXT("Weak"));
                    });
} // namespace
