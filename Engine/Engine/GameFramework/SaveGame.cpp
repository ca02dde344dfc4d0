/*
 * Registers the save-game base class with the object system under /Script/Engine.
 */
#include "GameFramework/SaveGame.h"

IMPLEMENT_CLASS(USaveGame, "/Script/Engine")
