/*
 * Registers the damaging actor interface for reflection under the game's package.
 */
#include "Framework/DamagingActor.h"

#include "KRAGame.h"

IMPLEMENT_INTERFACE(UDamagingActor, IDamagingActor, KRAGAME_PACKAGE)
