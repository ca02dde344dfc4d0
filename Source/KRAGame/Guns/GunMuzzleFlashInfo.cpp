/*
 * Registers the muzzle flash struct with the game's package.
 */
#include "Guns/GunMuzzleFlashInfo.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_STRUCT(FGunMuzzleFlashInfo, KRAGAME_PACKAGE)
