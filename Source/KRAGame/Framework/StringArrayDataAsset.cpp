/*
 * Registers the text list asset class, which holds data and no logic.
 */
#include "Framework/StringArrayDataAsset.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UStringArrayDataAsset, KRAGAME_PACKAGE)
