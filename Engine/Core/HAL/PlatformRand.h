#pragma once

#include "CoreTypes.h"

// The platform's unseeded rand: a 32-bit linear congruential generator whose draws the game treats as its rand().
struct FPlatformRand
{
	static constexpr int32 MaxValue = 32767;
	static constexpr uint32 DefaultSeed = 1;

	// 0..MaxValue.
	static int32 Rand();
	static void Seed(uint32 NewSeed);
};
