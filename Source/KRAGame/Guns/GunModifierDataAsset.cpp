/*
 * Registers the modifier list asset's class with the game's package.
 */
#include "Guns/GunModifierDataAsset.h"

#include "Guns/GunModifier.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UGunModifierDataAsset, KRAGAME_PACKAGE)
