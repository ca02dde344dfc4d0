/*
 * Registers the rarity enum, its value names in declaration order.
 */
#include "Guns/GunRarity.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_ENUM(EGunRarity, KRAGAME_PACKAGE, TEXT("Common"), TEXT("Rare"), TEXT("Epic"), TEXT("Legendary"))
