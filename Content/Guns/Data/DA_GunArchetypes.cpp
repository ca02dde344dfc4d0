/*
 * Registers the ordinary and the starter gun archetypes as two data assets. Each gun is written as
 * one row of base and slope pairs, which MakeArchetype turns into random properties and joins to a
 * display asset. Flags that differ from the defaults are then set on the result before it is
 * copied into the asset's list.
 */
#include "Guns/Data/GunArchetypeCurves.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunDisplayData.h"
#include "UObject/AssetRegistry.h"

namespace
{
// One stat of a gun: its base value and the slope handed to PointBuyLine. Reload time and accuracy
// angle have negative slopes in the rows below, as a shorter reload and a narrower spread are the
// better ones.
struct FStatLine
{
	float Base;
	float Slope;
};

// The rows below fill this struct by position, so moving or inserting a field shifts the later
// values into the wrong stats, often without a compile error.
struct FArchetypeLines
{
	const TCHAR* Name;
	FStatLine MaxAmmo;
	FStatLine MaxLoadedAmmo;
	FStatLine NumProjectiles;
	FStatLine ReloadTime;
	FStatLine FireRate;
	FStatLine AccuracyAngle;
	FStatLine DamageMultiplier;
};

FRandomPropertyInt IntProperty(const FStatLine& Line)
{
	// The cast drops any fraction of the base, so 2.5 would become 2; the slope stays a float.
	return FRandomPropertyInt{static_cast<int32>(Line.Base), PointBuyLine(Line.Slope)};
}

FRandomPropertyFloat FloatProperty(const FStatLine& Line)
{
	return FRandomPropertyFloat{Line.Base, PointBuyLine(Line.Slope)};
}

FGunArchetype MakeArchetype(const FArchetypeLines& Lines, const TCHAR* DisplayPath)
{
	FGunArchetype Archetype;
	Archetype.ArchetypeName = Lines.Name;
	Archetype.MaxAmmo = IntProperty(Lines.MaxAmmo);
	Archetype.MaxLoadedAmmo = IntProperty(Lines.MaxLoadedAmmo);
	Archetype.NumProjectiles = IntProperty(Lines.NumProjectiles);
	Archetype.ReloadTime = FloatProperty(Lines.ReloadTime);
	Archetype.FireRate = FloatProperty(Lines.FireRate);
	Archetype.AccuracyAngle = FloatProperty(Lines.AccuracyAngle);
	Archetype.DamageMultiplier = FloatProperty(Lines.DamageMultiplier);
	Archetype.GunDisplayData = LoadObject<UGunDisplayData>(nullptr, DisplayPath);
	return Archetype;
}

// These paths must match those the display assets are registered under.
const TCHAR* const StandardDisplay = TEXT("/Game/Guns/Data/DA_GunDisplay_Standard.DA_GunDisplay_Standard");
const TCHAR* const PeashooterDisplay = TEXT("/Game/Guns/Data/DA_GunDisplay_Peashooter.DA_GunDisplay_Peashooter");

// Ordinary guns in the order the floors unlock them.
const TAssetRegistration<UGunArchetypeAsset> GunArchetypes(
    TEXT("/Game/Guns/Data/DA_GunArchetypes.DA_GunArchetypes"),
    [](UGunArchetypeAsset& Asset)
    {
	    // Read by position, the pistol has 48 ammo with slope 4, a magazine of 8 with slope 1, one
	    // projectile with slope 0, a 1.2 s reload with slope -0.05, and so on to the damage
	    // multiplier.
	    FGunArchetype Pistol = MakeArchetype(
	        {TEXT("Pistol"), {48, 4}, {8, 1}, {1, 0}, {1.2f, -0.05f}, {3.0f, 0.25f}, {3.0f, -0.2f}, {1.0f, 0.1f}},
	        StandardDisplay);
	    FGunArchetype Rifle = MakeArchetype(
	        {TEXT("Rifle"), {120, 8}, {30, 2}, {1, 0}, {2.0f, -0.1f}, {8.0f, 0.5f}, {4.0f, -0.25f}, {0.8f, 0.05f}},
	        StandardDisplay);
	    Rifle.bAutomatic = true;
	    FGunArchetype Shotgun = MakeArchetype(
	        {TEXT("Shotgun"), {24, 2}, {6, 1}, {8, 1}, {2.5f, -0.1f}, {1.2f, 0.1f}, {10.0f, -0.5f}, {0.6f, 0.05f}},
	        StandardDisplay);
	    // Set for the shotgun alone, the one archetype here that starts with more than one
	    // projectile.
	    Shotgun.bUniformAccuracy = true;
	    // Always modified, but its points are cut to the common share to pay for it.
	    FGunArchetype HandCannon = MakeArchetype(
	        {TEXT("Hand Cannon"), {18, 2}, {4, 1}, {1, 0}, {1.8f, -0.1f}, {1.0f, 0.1f}, {1.0f, -0.1f}, {2.5f, 0.2f}},
	        StandardDisplay);
	    HandCannon.bNerf = true;
	    HandCannon.ForceModifierSettings = EForceModifierSettings::ForceModifierTrue;
	    // The list takes copies, so a flag set on a local gun after this line would not reach the
	    // asset.
	    Asset.GunArchetypes = {Pistol, Rifle, Shotgun, HandCannon};
    });

// What a player starts with and what a spent gun becomes: every name holds "Peashooter", which marks a starter.
const TAssetRegistration<UGunArchetypeAsset> StarterGunArchetypes(
    TEXT("/Game/Guns/Data/DA_StarterGunArchetypes.DA_StarterGunArchetypes"),
    [](UGunArchetypeAsset& Asset)
    {
	    const FGunArchetype Peashooter = MakeArchetype(
	        {TEXT("Peashooter"), {36, 3}, {6, 1}, {1, 0}, {1.0f, -0.04f}, {2.5f, 0.2f}, {2.0f, -0.1f}, {0.8f, 0.05f}},
	        PeashooterDisplay);
	    FGunArchetype AutoPeashooter = MakeArchetype({TEXT("Auto Peashooter"),
	                                                  {60, 4},
	                                                  {12, 1},
	                                                  {1, 0},
	                                                  {1.4f, -0.05f},
	                                                  {6.0f, 0.3f},
	                                                  {3.0f, -0.15f},
	                                                  {0.5f, 0.03f}},
	                                                 PeashooterDisplay);
	    AutoPeashooter.bAutomatic = true;
	    // The opposite of the Hand Cannon's setting: this gun is forced to go without a modifier.
	    // The Peashooter keeps the default.
	    AutoPeashooter.ForceModifierSettings = EForceModifierSettings::ForceModifierFalse;
	    Asset.GunArchetypes = {Peashooter, AutoPeashooter};
    });
} // namespace
