#pragma once

#include "UObject/Object.h"

// The base of every save game: a subclass names its saved fields in Serialize, and the save-game system writes
// them to a slot and reads them back into a fresh object of the same class.
class USaveGame : public UObject
{
	DECLARE_CLASS_BODY(USaveGame, UObject)
};
