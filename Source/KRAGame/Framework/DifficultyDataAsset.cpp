/*
 * Registers the difficulty data asset for reflection under the game's package.
 */
#include "Framework/DifficultyDataAsset.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UDifficultyDataAsset, KRAGAME_PACKAGE)
