#pragma once

#include "CoreTypes.h"

// How rare a generated gun is; it decides the colour and the word of its name.
UENUM(BlueprintType)
enum class EGunRarity : uint8
{
	Common,
	Rare,
	Epic,
	Legendary
};
