/*
 * Checks the named random streams of URandomUtils and the values built on them: integer ranges,
 * array picks, curves with a deviation, and base values plus a curve. Most random results are not
 * fixed numbers; SeededStream puts a stream to a known seed and gives a twin that must be drawn
 * from in step with it. Comparing current seeds then shows whether a call drew at all. Named
 * streams outlast a single test, so tests that expect a stream to be absent or new need a name
 * that nothing else requests.
 */
#include "Framework/RandomUtils.h"
#include "Framework/DeviatedFloatCurve.h"
#include "Framework/DeviatedIntCurve.h"
#include "Framework/RandomPropertyUtils.h"

#include <gtest/gtest.h>

// Adds no logic, so the result and the change of seed are those of
// URandomUtils::RandomIntegerInRangeFromNamedStream.
class FRandomUtilsTestAccess
{
public:
	static int32 RandomIntegerInRange(int32 Min, int32 Max, FName StreamName)
	{
		return URandomUtils::RandomIntegerInRangeFromNamedStream(Min, Max, StreamName);
	}
};

namespace
{
FRuntimeFloatCurve ConstantCurve(float Value)
{
	// A single key makes the curve give Value at every input, so the input passed to Resolve does
	// not matter.
	FRuntimeFloatCurve Curve;
	Curve.EditorCurveData.AddKey(0.0f, Value);
	return Curve;
}

// A stream put to a known seed, and a copy that predicts its draws.
FRandomStream& SeededStream(FName Name, int32 Seed, FRandomStream& OutExpected)
{
	// This is a reference to the live stream, so callers see its seed move when the code under
	// test draws. OutExpected is separate and moves only when the test draws from it.
	FRandomStream& Stream = URandomUtils::GetNamedStream(Name);
	Stream.Initialize(Seed);
	OutExpected = FRandomStream(Seed);
	return Stream;
}
} // namespace

TEST(RandomUtilsTest, StreamsAreCreatedOnFirstRequestAndShared)
{
	const FName Name(TEXT("RandomUtilsTest.Shared"));
	EXPECT_FALSE(URandomUtils::HasNamedStream(Name));
	FRandomStream& First = URandomUtils::GetNamedStream(Name);
	EXPECT_TRUE(URandomUtils::HasNamedStream(Name));
	for (int32 Index = 0; Index < 32; ++Index)
	{
		// Adding many streams makes the storage grow; the reference taken before must still point
		// to the same stream afterwards.
		URandomUtils::GetNamedStream(FName(FString::Printf("RandomUtilsTest.Other%d", Index)));
	}
	FRandomStream& Second = URandomUtils::GetNamedStream(Name);
	EXPECT_EQ(&First, &Second);
	const int32 SeedBefore = Second.GetCurrentSeed();
	First.GetFraction();
	EXPECT_NE(Second.GetCurrentSeed(), SeedBefore);
}

TEST(RandomUtilsTest, StreamsAreSeededFromTheFirstWordOfANewGuid)
{
	FGuid::SetDeterministicSeed(77);
	const uint32 ExpectedSeed = FGuid::NewGuid().A;
	// Resetting the seed makes the GUID generator repeat itself, so the stream's creation gets the
	// same GUID as the line above. The stream must be requested before the deterministic seed is
	// cleared.
	FGuid::SetDeterministicSeed(77);
	const FRandomStream& Stream = URandomUtils::GetNamedStream(TEXT("RandomUtilsTest.Seeded"));
	FGuid::ClearDeterministicSeed();
	EXPECT_EQ(static_cast<uint32>(Stream.GetInitialSeed()), ExpectedSeed);
	// Creating a stream must not draw from it.
	EXPECT_EQ(Stream.GetInitialSeed(), Stream.GetCurrentSeed());
}

struct FRangeCase
{
	int32 Min;
	int32 Max;
	bool bAdvances;
};

class RandomIntegerInRangeTest : public ::testing::TestWithParam<FRangeCase>
{
};

TEST_P(RandomIntegerInRangeTest, MatchesTheStreamAndAdvancesOnlyForAPositiveRange)
{
	const FRangeCase& Case = GetParam();
	const FName Name(TEXT("RandomUtilsTest.Range"));
	FRandomStream Expected;
	FRandomStream& Stream = SeededStream(Name, 4242, Expected);
	const int32 Result = FRandomUtilsTestAccess::RandomIntegerInRange(Case.Min, Case.Max, Name);
	// The twin starts from the same seed, so it also replays the cases where nothing is drawn and
	// Min is returned.
	EXPECT_EQ(Result, Expected.RandRange(Case.Min, Case.Max));
	EXPECT_EQ(Stream.GetCurrentSeed() != 4242, Case.bAdvances);
	if (!Case.bAdvances)
	{
		EXPECT_EQ(Result, Case.Min);
	}
	else
	{
		EXPECT_GE(Result, Case.Min);
		EXPECT_LE(Result, Case.Max);
	}
}

// The size of the range, Max - Min + 1, wraps in 32 bits, and a size of zero or less draws
// nothing. 5 to 4 gives 0, MIN_int32 to MAX_int32 wraps to 0, and 0 to MAX_int32 wraps to
// MIN_int32. MIN_int32 + 2 to 0 gives MAX_int32, the largest size that still draws.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntegerInRangeTest,
                         ::testing::Values(FRangeCase{5, 5, true}, FRangeCase{5, 4, false}, FRangeCase{-10, 10, true},
                                           FRangeCase{MIN_int32, MAX_int32, false}, FRangeCase{0, MAX_int32, false},
                                           FRangeCase{MIN_int32 + 1, 0, false}, FRangeCase{MIN_int32 + 2, 0, true}));

TEST(RandomUtilsTest, RandomArrayElementIsUniformAndLeavesTheStreamForAnEmptyArray)
{
	const FName Name(TEXT("RandomUtilsTest.Array"));
	FRandomStream Expected;
	FRandomStream& Stream = SeededStream(Name, 99, Expected);
	const TArray<int32> Empty;
	EXPECT_EQ(URandomUtils::RandomArrayElement(Empty, Name), nullptr);
	EXPECT_EQ(Stream.GetCurrentSeed(), 99);

	const TArray<int32> Values = {10, 20, 30};
	for (int32 Draw = 0; Draw < 20; ++Draw)
	{
		const int32* Element = URandomUtils::RandomArrayElement(Values, Name);
		ASSERT_NE(Element, nullptr);
		// The fraction is below 1, so the index stays within 0 to 2; a fraction of 0.5 gives 1.5,
		// cut to 1, which picks 20.
		EXPECT_EQ(*Element, Values[FMath::TruncToInt(Expected.GetFraction() * 3.0f)]);
	}
}

TEST(DeviatedIntCurveTest, WithoutRandomizeTruncatesAndNeverTouchesAStream)
{
	const FName Name(TEXT("DeviatedIntCurveTest.Untouched"));
	const struct
	{
		float CurveValue;
		int32 Expected;
	} Cases[] = {{-1.5f, -1}, {2.9f, 2}, {-0.4f, 0}, {7.0f, 7}};
	for (const auto& Case : Cases)
	{
		FDeviatedIntCurve Curve;
		Curve.Deviation = 3;
		Curve.Curve = ConstantCurve(Case.CurveValue);
		EXPECT_EQ(Curve.Resolve(4, false, Name), Case.Expected) << Case.CurveValue;
	}
	EXPECT_FALSE(URandomUtils::HasNamedStream(Name));
}

TEST(DeviatedIntCurveTest, RandomizedAddsOneDrawInTheDeviationRange)
{
	const FName Name(TEXT("DeviatedIntCurveTest.Draw"));
	FDeviatedIntCurve Curve;
	Curve.Curve.EditorCurveData.AddKey(0.0f, 0.0f);
	Curve.Curve.EditorCurveData.AddKey(10.0f, 20.0f);
	Curve.Deviation = 2;
	FRandomStream Expected;
	SeededStream(Name, 5, Expected);
	for (int32 Floor = 0; Floor < 10; ++Floor)
	{
		// The curve rises by 2 per floor, so floor 4 gives 8 and a result from 6 to 10. One draw
		// per call keeps both streams in step through the loop.
		EXPECT_EQ(Curve.Resolve(Floor, true, Name), Floor * 2 + Expected.RandRange(-2, 2));
	}
}

TEST(DeviatedIntCurveTest, ZeroDeviationDrawsOnceAndNegativeDeviationDoesNot)
{
	const FName Name(TEXT("DeviatedIntCurveTest.Edges"));
	FDeviatedIntCurve Curve;
	Curve.Curve = ConstantCurve(6.0f);
	FRandomStream Expected;
	FRandomStream& Stream = SeededStream(Name, 11, Expected);
	EXPECT_EQ(Curve.Resolve(0, true, Name), 6);
	EXPECT_NE(Stream.GetCurrentSeed(), 11);

	Stream.Initialize(11);
	// A negative deviation turns the range round: it runs from 4 to -4, is empty, and yields its
	// lower bound without a draw, so 6 + 4 = 10.
	Curve.Deviation = -4;
	EXPECT_EQ(Curve.Resolve(0, true, Name), 10);
	EXPECT_EQ(Stream.GetCurrentSeed(), 11);

	// Negating MIN_int32 wraps to itself, so both bounds are MIN_int32 and the sum is 6 +
	// MIN_int32. The unsigned sum states that value without signed overflow.
	Curve.Deviation = MIN_int32;
	EXPECT_EQ(Curve.Resolve(0, true, Name), static_cast<int32>(6u + 0x80000000u));
}

TEST(DeviatedFloatCurveTest, AlwaysDrawsOnceAroundTheCurve)
{
	const FName Name(TEXT("DeviatedFloatCurveTest.Draw"));
	FDeviatedFloatCurve Curve;
	Curve.Curve = ConstantCurve(1.5f);
	Curve.Deviation = 0.25f;
	FRandomStream Expected;
	SeededStream(Name, 8, Expected);
	// The bounds are the curve's 1.5 minus and plus the deviation of 0.25.
	EXPECT_FLOAT_EQ(Curve.Resolve(3, Name), Expected.FRandRange(1.25f, 1.75f));
	Curve.Deviation = 0.0f;
	const int32 SeedBefore = URandomUtils::GetNamedStream(Name).GetCurrentSeed();
	EXPECT_FLOAT_EQ(Curve.Resolve(3, Name), 1.5f);
	// Even with nothing to vary, the stream advances, so changing a deviation to zero does not
	// shift later draws.
	EXPECT_NE(URandomUtils::GetNamedStream(Name).GetCurrentSeed(), SeedBefore);
}

TEST(RandomPropertyUtilsTest, ResolvesBaseValuePlusCurve)
{
	FRandomPropertyInt Unset;
	Unset.BaseValue = 4;
	EXPECT_EQ(URandomPropertyUtils::ResolveRandomPropertyInt(Unset, 0), 4);
	EXPECT_EQ(URandomPropertyUtils::ResolveRandomPropertyInt(Unset, 30), 4);

	FRandomPropertyInt Bought;
	Bought.BaseValue = 2;
	Bought.PointBuyValueCurve = ConstantCurve(0.9f);
	// Base and curve are added before truncation: 2.9 becomes 2, and -3 + 0.9 = -2.1 becomes -2.
	// Truncating the curve value first would give -3 for the second.
	EXPECT_EQ(URandomPropertyUtils::ResolveRandomPropertyInt(Bought, 3), 2);
	Bought.BaseValue = -3;
	EXPECT_EQ(URandomPropertyUtils::ResolveRandomPropertyInt(Bought, 3), -2);

	FRandomPropertyFloat Float;
	Float.BaseValue = 0.5f;
	Float.PointBuyValueCurve.EditorCurveData.AddKey(0.0f, 0.0f);
	Float.PointBuyValueCurve.EditorCurveData.AddKey(10.0f, 1.0f);
	EXPECT_FLOAT_EQ(URandomPropertyUtils::ResolveRandomPropertyFloat(Float, 5), 1.0f);
}

TEST(RandomPropertyUtilsTest, ExternalCurveTakesPrecedence)
{
	UCurveFloat* External = NewObject<UCurveFloat>();
	External->FloatCurve.AddKey(0.0f, 10.0f);
	FRandomPropertyInt Property;
	Property.PointBuyValueCurve = ConstantCurve(1.0f);
	Property.PointBuyValueCurve.ExternalCurve = External;
	// The result is 10 and not 11, so the external curve replaces the inline keys and is not added
	// to them.
	EXPECT_EQ(URandomPropertyUtils::ResolveRandomPropertyInt(Property, 0), 10);
}
