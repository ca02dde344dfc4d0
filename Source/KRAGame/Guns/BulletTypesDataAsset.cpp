/*
 * Registers the bullet list asset class, which holds data and no logic.
 */
#include "Guns/BulletTypesDataAsset.h"

#include "Guns/BulletBase.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UBulletTypesDataAsset, KRAGAME_PACKAGE)
