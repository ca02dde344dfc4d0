#pragma once

#include "CoreTypes.h"

#include <bit>

// Hashes a float's bits; adding zero first folds -0 into +0, so that values that compare equal hash equally.
inline uint32 GetFloatHash(float Value)
{
	return std::bit_cast<uint32>(Value + 0.0f);
}
