/*
 * Registers the archetype struct with the game module's reflection package.
 */
#include "Guns/GunArchetype.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_STRUCT(FGunArchetype, KRAGAME_PACKAGE)
