/*
 * Registers the level settings class; its default lives in the header.
 */
#include "Framework/KRAGWorldSettings.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(AKRAGWorldSettings, KRAGAME_PACKAGE)
