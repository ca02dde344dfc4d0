#pragma once

#include "CoreTypes.h"

// How an archetype steers the modifier draw of the guns made from it.
UENUM(BlueprintType)
enum class EForceModifierSettings : uint8
{
	// Modifiers are drawn by chance.
	NoForce,
	// The first draw skips the chance test, so a gun gets a modifier whenever there is one to draw.
	ForceModifierTrue,
	// No modifier is drawn.
	ForceModifierFalse
};
