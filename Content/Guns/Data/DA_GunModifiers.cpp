/*
 * Registers the gun modifier asset under its content path, with a callback that fills its class
 * list.
 */
#include "Guns/GunModifierDataAsset.h"
#include "Guns/Modifiers/BP_FortunateModifier.h"
#include "Guns/Modifiers/BP_HastyModifier.h"
#include "Guns/Modifiers/BP_HeavyModifier.h"
#include "Guns/Modifiers/BP_LuckyModifier.h"
#include "UObject/AssetRegistry.h"

namespace
{
const TAssetRegistration<UGunModifierDataAsset>
    GunModifiers(TEXT("/Game/Guns/Data/DA_GunModifiers.DA_GunModifiers"),
                 [](UGunModifierDataAsset& Asset)
                 {
	                 // The list holds classes, not instances. Lucky and Fortunate stand in it
	                 // together although they share a filter, so the list itself excludes no
	                 // pairing.
	                 Asset.GunModifierClasses = {UBP_LuckyModifier::StaticClass(), UBP_HeavyModifier::StaticClass(),
	                                             UBP_FortunateModifier::StaticClass(),
	                                             UBP_HastyModifier::StaticClass()};
                 });
} // namespace
