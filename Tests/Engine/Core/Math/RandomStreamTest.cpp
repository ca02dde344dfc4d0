/*
 * Pins FRandomStream to exact values, so that a given seed keeps producing the same sequence. One
 * table of known states and fractions drives the generator test and serves as reference for
 * several others. Many tests also compare the current seed, because whether a call consumes a draw
 * is part of the behaviour: one draw more or less shifts all later values. The vector tests check
 * length, replay and cone limits instead of fixed numbers.
 */
#include "Math/RandomStream.h"
#include "Math/Vector.h"
#include "Misc/Guid.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>

namespace
{
// Fractions are the top 23 bits of the seed over 2^23, exactly.
float FractionFromMantissa(uint32 Mantissa)
{
	// A 23-bit integer fits a float exactly and dividing by a power of two loses nothing, which is
	// why the tests can use EXPECT_EQ on fractions.
	return static_cast<float>(Mantissa) / 8388608.0f;
}

// One start seed with its first four draws. For seed 0 the first state is 907633515, and shifting
// it right by 9 gives 1772721, a fraction of about 0.211.
struct FGoldenDraws
{
	int32 Seed;
	uint32 Seeds[4];
	uint32 Mantissas[4];
};

// Seed(n+1) = Seed(n) * 196314165 + 907633515 mod 2^32, mantissa = Seed >> 9.
const FGoldenDraws GoldenDraws[] = {
    {0, {907633515u, 2641306770u, 4111285669u, 4143921812u}, {1772721u, 5158802u, 8029854u, 8093597u}},
    {12345, {2044445496u, 2842275331u, 2479683082u, 4116937597u}, {3993057u, 5551319u, 4843131u, 8040893u}},
};
} // namespace

TEST(RandomStreamTest, DrawsFollowTheGeneratorForKnownSeeds)
{
	for (const FGoldenDraws& Golden : GoldenDraws)
	{
		SCOPED_TRACE(Golden.Seed);
		// Each accessor gets its own stream, since each call advances the state; sharing one would
		// make them see different draws.
		FRandomStream Fractions(Golden.Seed);
		FRandomStream Unsigned(Golden.Seed);
		FRandomStream FRands(Golden.Seed);
		for (int32 Draw = 0; Draw < 4; ++Draw)
		{
			EXPECT_EQ(Fractions.GetFraction(), FractionFromMantissa(Golden.Mantissas[Draw]));
			// States above INT_MAX read as negative int32 values, for example 2641306770 as
			// -1653660526, so the bits are compared and not the numbers.
			EXPECT_EQ(Fractions.GetCurrentSeed(), std::bit_cast<int32>(Golden.Seeds[Draw]));
			EXPECT_EQ(Unsigned.GetUnsignedInt(), Golden.Seeds[Draw]);
			EXPECT_EQ(FRands.FRand(), FractionFromMantissa(Golden.Mantissas[Draw]));
		}
		EXPECT_EQ(Fractions.GetInitialSeed(), Golden.Seed);
	}
}

TEST(RandomStreamTest, ResetAndInitializeRewindTheSequence)
{
	FRandomStream Stream(12345);
	const uint32 First = Stream.GetUnsignedInt();
	const uint32 Second = Stream.GetUnsignedInt();
	Stream.Reset();
	// Reset goes back to the seed given at construction, while Initialize further down replaces
	// that seed as well.
	EXPECT_EQ(Stream.GetCurrentSeed(), 12345);
	EXPECT_EQ(Stream.GetUnsignedInt(), First);
	EXPECT_EQ(Stream.GetUnsignedInt(), Second);

	Stream.Initialize(0);
	EXPECT_EQ(Stream.GetInitialSeed(), 0);
	EXPECT_EQ(Stream.GetUnsignedInt(), GoldenDraws[0].Seeds[0]);
	EXPECT_EQ(FRandomStream().GetCurrentSeed(), 0);
}

TEST(RandomStreamTest, RandRangeHandlesEmptyAndWrappingRanges)
{
	struct FCase
	{
		const char* Name;
		int32 Min;
		int32 Max;
		int32 Expected;
		// Whether the call moves the seed. A range that is zero or negative after int32 wrapping
		// returns Min without a draw, yet a single-value range still uses one. In the symmetric
		// case 21 * 0.476 is 9.99, cut to 9, so the result is -10 + 9 = -1.
		bool bAdvances;
	};
	// All from seed 12345, whose first fraction is 3993057 / 2^23 = 0.476...
	const FCase Cases[] = {
	    {"single value", 5, 5, 5, true},
	    {"max below min", 5, 4, 5, false},
	    {"full range wraps to zero", INT_MIN, INT_MAX, INT_MIN, false},
	    {"range past int32 wraps negative", 0, INT_MAX, 0, false},
	    {"symmetric", -10, 10, -1, true},
	    {"range rounds up to 2^31 in float", -5, INT_MAX - 10, -5 + 3993057 * 256, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRandomStream Stream(12345);
		EXPECT_EQ(Stream.RandRange(Case.Min, Case.Max), Case.Expected);
		EXPECT_EQ(Stream.GetCurrentSeed() != 12345, Case.bAdvances);
	}
}

TEST(RandomStreamTest, RandHelperDrawsOnlyForPositiveCounts)
{
	FRandomStream Stream(0);
	EXPECT_EQ(Stream.RandHelper(0), 0);
	EXPECT_EQ(Stream.RandHelper(-3), 0);
	// Neither call above may have touched the state, so the next draw is still the first of the
	// sequence.
	EXPECT_EQ(Stream.GetCurrentSeed(), 0);
	// 10 * 1772721 / 2^23 = 2.11...
	EXPECT_EQ(Stream.RandHelper(10), 2);
	EXPECT_EQ(Stream.GetCurrentSeed(), std::bit_cast<int32>(GoldenDraws[0].Seeds[0]));
}

TEST(RandomStreamTest, FRandRangeScalesTheFraction)
{
	FRandomStream Stream(0);
	// Exact equality fixes the formula as Min + (Max - Min) * fraction, here about 12.11.
	EXPECT_EQ(Stream.FRandRange(10.0f, 20.0f), 10.0f + 10.0f * FractionFromMantissa(GoldenDraws[0].Mantissas[0]));
	EXPECT_EQ(Stream.FRandRange(-4.0f, -4.0f), -4.0f);
}

TEST(RandomStreamTest, GenerateNewSeedFollowsDeterministicGuids)
{
	// Seeding the GUID source twice with 99 makes NewGuid repeat itself: the first call reveals
	// the value that GenerateNewSeed will receive. The source is shared state, so it is cleared
	// before the checks to keep it from leaking into other tests.
	FGuid::SetDeterministicSeed(99);
	const int32 Expected = std::bit_cast<int32>(FGuid::NewGuid().A);
	FGuid::SetDeterministicSeed(99);
	FRandomStream Stream(5);
	Stream.GenerateNewSeed();
	FGuid::ClearDeterministicSeed();
	EXPECT_EQ(Stream.GetInitialSeed(), Expected);
	EXPECT_EQ(Stream.GetCurrentSeed(), Expected);
}

TEST(RandomStreamTest, UnitVectorsAreUnitAndReplayable)
{
	FRandomStream Stream(777);
	FRandomStream Replay(777);
	for (int32 Draw = 0; Draw < 200; ++Draw)
	{
		const FVector Vector = Stream.VRand();
		EXPECT_NEAR(Vector.Size(), 1.0f, 1.0e-4f);
		// Equality on each pass shows that both calls use up the same number of draws; otherwise
		// the streams would drift apart.
		EXPECT_EQ(Replay.GetUnitVector(), Vector);
	}
}

TEST(RandomStreamTest, ConeVectorsStayInsideTheCone)
{
	// The length is 5 on purpose, since VRandCone has to normalize the direction itself. The half
	// angle is in radians.
	const FVector Dir(0.0f, 3.0f, 4.0f);
	const float HalfAngle = 0.3f;
	FRandomStream Stream(4242);
	float WidestAngle = 0.0f;
	for (int32 Draw = 0; Draw < 500; ++Draw)
	{
		const FVector Vector = Stream.VRandCone(Dir, HalfAngle);
		EXPECT_NEAR(Vector.Size(), 1.0f, 1.0e-4f);
		// Rounding can lift the dot product just above 1, where acos returns NaN, so it is capped
		// first.
		const float Angle = std::acos(std::min(1.0f, Vector | Dir.GetSafeNormal()));
		EXPECT_LE(Angle, HalfAngle + 1.0e-3f);
		WidestAngle = std::max(WidestAngle, Angle);
	}
	// Uniform over the cap, most draws land in its outer ring.
	EXPECT_GT(WidestAngle, HalfAngle * 0.9f);

	FRandomStream Untouched(4242);
	// A zero angle leaves only one possible result, so the normalized direction comes back exactly
	// and no draw is spent.
	EXPECT_EQ(Untouched.VRandCone(Dir, 0.0f), Dir.GetSafeNormal());
	EXPECT_EQ(Untouched.GetCurrentSeed(), 4242);
}
