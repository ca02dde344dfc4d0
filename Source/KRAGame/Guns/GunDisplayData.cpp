/*
 * Registers the gun's display data class with the game's package.
 */
#include "Guns/GunDisplayData.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UGunDisplayData, KRAGAME_PACKAGE)
