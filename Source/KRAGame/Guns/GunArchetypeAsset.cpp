/*
 * Registers the archetype list class with the game module's package.
 */
#include "Guns/GunArchetypeAsset.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UGunArchetypeAsset, KRAGAME_PACKAGE)
