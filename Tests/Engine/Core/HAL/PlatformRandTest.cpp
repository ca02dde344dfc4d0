/*
 * Pins the random generator to a known sequence for seed 1, then checks that a seed alone decides
 * the draws and that they span the full range. The generator's state is shared by the whole
 * process, so each test seeds it before drawing.
 */
#include "HAL/PlatformRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
std::vector<int32> Draw(uint32 Seed, int32 Count)
{
	FPlatformRand::Seed(Seed);
	std::vector<int32> Draws;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Draws.push_back(FPlatformRand::Rand());
	}
	return Draws;
}
} // namespace

TEST(PlatformRandTest, SeedOneGivesTheGeneratorsKnownSequence)
{
	const std::vector<int32> Expected = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
	EXPECT_EQ(Draw(1, static_cast<int32>(Expected.size())), Expected);
}

TEST(PlatformRandTest, ReseedingReplaysAndOtherSeedsDiffer)
{
	const std::vector<int32> First = Draw(12345, 64);
	EXPECT_EQ(Draw(12345, 64), First);
	EXPECT_NE(Draw(12346, 64), First);
	// This seed differs only in bit 20, so a generator that kept just the low bits would repeat
	// First.
	EXPECT_NE(Draw(12345u + (1u << 20), 64), First);
}

TEST(PlatformRandTest, DrawsCoverExactlyZeroToMaxValue)
{
	FPlatformRand::Seed(7);
	int32 Lowest = FPlatformRand::MaxValue;
	int32 Highest = 0;
	// About 30 draws per possible value, so both ends turn up.
	for (int32 Index = 0; Index < 1000000; ++Index)
	{
		const int32 Value = FPlatformRand::Rand();
		Lowest = std::min(Lowest, Value);
		Highest = std::max(Highest, Value);
	}
	EXPECT_EQ(Lowest, 0);
	EXPECT_EQ(Highest, FPlatformRand::MaxValue);
	EXPECT_EQ(FPlatformRand::MaxValue, 32767);
}
