/*
 * Registers the asset class, which adds data and no behaviour.
 */
#include "Framework/HighScoresDataAsset.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UHighScoresDataAsset, KRAGAME_PACKAGE)
