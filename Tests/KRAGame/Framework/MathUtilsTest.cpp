/*
 * Runs two tables of cases through UMathUtils::AngleBetweenVectors and UMathUtils::AngleLerp, one
 * test per row. A row holds the arguments and the expected angle in degrees, and its Name becomes
 * the test's name, so it must be unique within its table and a valid GoogleTest name.
 */
#include "Framework/MathUtils.h"

#include <gtest/gtest.h>

namespace
{
struct FAngleBetweenCase
{
	const char* Name;
	FVector A;
	FVector B;
	float Expected;
};

// A vector without a direction counts as being at a right angle to anything, even to another zero
// vector, and a length of 1.0e-5 is already too short.
const FAngleBetweenCase AngleBetweenCases[] = {
    {"ZeroVectorGivesARightAngle", FVector(1.0f, 0.0f, 0.0f), FVector::ZeroVector, 90.0f},
    {"BothZero", FVector::ZeroVector, FVector::ZeroVector, 90.0f},
    {"EqualVectors", FVector(0.0f, 3.0f, 4.0f), FVector(0.0f, 3.0f, 4.0f), 0.0f},
    {"OppositeVectors", FVector(0.0f, 0.0f, 2.0f), FVector(0.0f, 0.0f, -5.0f), 180.0f},
    {"LengthsDoNotCount", FVector(5.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 0.25f), 90.0f},
    {"HalfARightAngle", FVector(1.0f, 1.0f, 0.0f), FVector(3.0f, 0.0f, 0.0f), 45.0f},
    {"TooShortToHaveADirection", FVector(1.0e-5f, 0.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), 90.0f},
};

class AngleBetweenVectorsTest : public ::testing::TestWithParam<FAngleBetweenCase>
{
};

TEST_P(AngleBetweenVectorsTest, GivesDegreesBetweenTheDirections)
{
	const FAngleBetweenCase& Case = GetParam();
	EXPECT_NEAR(UMathUtils::AngleBetweenVectors(Case.A, Case.B), Case.Expected, 1.0e-3f);
	// Swapping the arguments must not change the angle.
	EXPECT_NEAR(UMathUtils::AngleBetweenVectors(Case.B, Case.A), Case.Expected, 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P(Framework, AngleBetweenVectorsTest, ::testing::ValuesIn(AngleBetweenCases),
                         [](const ::testing::TestParamInfo<FAngleBetweenCase>& Info) { return Info.param.Name; });

struct FAngleLerpCase
{
	const char* Name;
	float Current;
	float Desired;
	float Proportion;
	float Expected;
};

// Proportion loses its sign and is capped at the whole arc: -0.5 from 10 to 40 turns by 15 to 25,
// and 3.0 stops at 10. For an exact half turn the larger angle decides: 0 to 180 goes back to 270,
// 180 to 0 goes forward to 270.
const FAngleLerpCase AngleLerpCases[] = {
    {"ForwardOverZero", 350.0f, 10.0f, 0.5f, 0.0f},
    {"BackwardOverZero", 10.0f, 350.0f, 0.5f, 0.0f},
    {"WholeWayReachesDesired", 30.0f, 300.0f, 1.0f, 300.0f},
    {"DesiredIsNormalised", 0.0f, -90.0f, 1.0f, 270.0f},
    {"CurrentIsNormalised", 370.0f, 20.0f, 0.5f, 15.0f},
    {"NeverOvershoots", 0.0f, 10.0f, 3.0f, 10.0f},
    {"NegativeProportionStillTurnsTowards", 10.0f, 40.0f, -0.5f, 25.0f},
    {"NoProportionStays", 400.0f, 90.0f, 0.0f, 40.0f},
    {"HalfATurnFromBelowGoesBackward", 0.0f, 180.0f, 0.5f, 270.0f},
    {"HalfATurnFromAboveGoesForward", 180.0f, 0.0f, 0.5f, 270.0f},
};

class AngleLerpTest : public ::testing::TestWithParam<FAngleLerpCase>
{
};

TEST_P(AngleLerpTest, TurnsTheShortWayByAShareOfTheArc)
{
	const FAngleLerpCase& Case = GetParam();
	const float Result = UMathUtils::AngleLerp(Case.Current, Case.Desired, Case.Proportion);
	EXPECT_NEAR(Result, Case.Expected, 1.0e-4f);
	// The tolerance alone would accept a result just below zero where 0 is expected.
	EXPECT_GE(Result, 0.0f);
	EXPECT_LT(Result, 360.0f);
}

INSTANTIATE_TEST_SUITE_P(Framework, AngleLerpTest, ::testing::ValuesIn(AngleLerpCases),
                         [](const ::testing::TestParamInfo<FAngleLerpCase>& Info) { return Info.param.Name; });
} // namespace
