/*
 * Advances one shared 32-bit state and returns 15 of its upper bits.
 */
#include "HAL/PlatformRand.h"

namespace
{
uint32 RandState = FPlatformRand::DefaultSeed;
}

int32 FPlatformRand::Rand()
{
	RandState = RandState * 214013u + 2531011u;
	// From seed 1 the state becomes 2745024, which gives 41.
	return static_cast<int32>((RandState >> 16) & 0x7fffu);
}

void FPlatformRand::Seed(uint32 NewSeed)
{
	RandState = NewSeed;
}
