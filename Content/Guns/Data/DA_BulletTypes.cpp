/*
 * Registers two data assets that list bullet classes, one for ordinary guns and one for starters,
 * each under its own path.
 */
#include "Guns/BP_ExplosiveBullet.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/BP_StarterBullet.h"
#include "Guns/BulletTypesDataAsset.h"
#include "UObject/AssetRegistry.h"

namespace
{
const TAssetRegistration<UBulletTypesDataAsset>
    BulletTypes(TEXT("/Game/Guns/Data/DA_BulletTypes.DA_BulletTypes"),
                [](UBulletTypesDataAsset& Asset) {
	                // A bullet class has to be named in one of these lists to be found through
	                // them; ABP_GunBullet is in neither.
	                Asset.BulletTypes = {ABP_PlainBullet::StaticClass(), ABP_ExplosiveBullet::StaticClass()};
                });

const TAssetRegistration<UBulletTypesDataAsset>
    StarterBulletTypes(TEXT("/Game/Guns/Data/DA_StarterBulletTypes.DA_StarterBulletTypes"),
                       [](UBulletTypesDataAsset& Asset) { Asset.BulletTypes = {ABP_StarterBullet::StaticClass()}; });
} // namespace
