/*
 * Checks scalar maths, angle handling, interpolation, range mapping and random draws, mostly by
 * running tables of inputs and expected results through one loop. The cases favour the edges:
 * saturation, NaN, zero divisors, half turns and empty ranges. The random tests share a fixture
 * that reseeds the generator before each one, so their statistical bounds give the same outcome on
 * every run and do not depend on test order.
 */
#include "Math/MathUtility.h"

#include "HAL/PlatformRand.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
struct FIntConversionCase
{
	float Value;
	int32 Floor;
	int32 Ceil;
	int32 Trunc;
	int32 Round;
};

// Rounding is the floor of the value plus one half, so ties go up even for negatives: -1.5 gives
// -1 and -2.5 gives -2, while -7.75 gives floor(-7.25) = -8. Values beyond int32, infinity
// included, stop at its limits, and NaN becomes 0.
const FIntConversionCase IntConversionCases[] = {
    {0.0f, 0, 0, 0, 0},
    {0.5f, 0, 1, 0, 1},
    {-0.5f, -1, 0, 0, 0},
    {1.5f, 1, 2, 1, 2},
    {-1.5f, -2, -1, -1, -1},
    {-2.5f, -3, -2, -2, -2},
    {2.49f, 2, 3, 2, 2},
    {-0.49f, -1, 0, 0, 0},
    {-7.75f, -8, -7, -7, -8},
    {1.e10f, MAX_int32, MAX_int32, MAX_int32, MAX_int32},
    {-1.e10f, MIN_int32, MIN_int32, MIN_int32, MIN_int32},
    {std::numeric_limits<float>::infinity(), MAX_int32, MAX_int32, MAX_int32, MAX_int32},
    {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
};
} // namespace

TEST(MathUtilityTest, FloatToIntConversionsRoundHalfUpAndSaturate)
{
	for (const FIntConversionCase& Case : IntConversionCases)
	{
		SCOPED_TRACE(Case.Value);
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
		// Saturated results no longer equal the rounded float, so large and non-finite inputs are
		// left out; below a million every integer is exact in a float.
		if (std::isfinite(Case.Value) && std::fabs(Case.Value) < 1.e6f)
		{
			EXPECT_EQ(FMath::RoundToFloat(Case.Value), static_cast<float>(Case.Round));
		}
	}
}

TEST(MathUtilityTest, FractionsAndModulo)
{
	// Frac subtracts the floor, -1.25 + 2 = 0.75, and is not negative; Fractional subtracts the
	// truncated value and keeps the sign.
	EXPECT_FLOAT_EQ(FMath::Frac(-1.25f), 0.75f);
	EXPECT_FLOAT_EQ(FMath::Fractional(-1.25f), -0.25f);
	EXPECT_FLOAT_EQ(FMath::Fmod(-370.0f, 360.0f), -10.0f);
	// A zero or nearly zero divisor gives 0 where the standard fmod would give NaN for zero.
	EXPECT_EQ(FMath::Fmod(5.0f, 0.0f), 0.0f);
	EXPECT_EQ(FMath::Fmod(5.0f, 1.e-9f), 0.0f);
	// Arguments are clamped to -1 to 1 first, so a dot product that rounding pushed just past 1
	// does not turn into NaN.
	EXPECT_FLOAT_EQ(FMath::Acos(1.0000001f), 0.0f);
	EXPECT_FLOAT_EQ(FMath::Asin(-1.5f), -PI / 2.0f);
}

TEST(MathUtilityTest, PowerOfTwoAndSign)
{
	// Zero counts as a power of two here, so a caller that must exclude it needs its own check.
	const struct
	{
		uint32 Value;
		bool bPowerOfTwo;
	} Cases[] = {{0, true},  {1, true},   {2, true},        {3, false},
	             {64, true}, {96, false}, {1u << 31, true}, {MAX_uint32, false}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FMath::IsPowerOfTwo(Case.Value), Case.bPowerOfTwo) << Case.Value;
	}
	EXPECT_EQ(FMath::Sign(-3.0f), -1.0f);
	EXPECT_EQ(FMath::Sign(0.0f), 0.0f);
	EXPECT_EQ(FMath::Sign(2), 1);
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(-5, 0, 3), 0);
}

TEST(MathUtilityTest, AnglesUnwindAndTakeTheShortestTurn)
{
	// The raw difference is brought into a half turn either way: -170 - 170 = -340 becomes 20, and
	// -1000 becomes 80 after three full turns. An exact half turn keeps its sign, hence both 180
	// and -180 occur.
	const struct
	{
		float From;
		float To;
		float Delta;
	} Cases[] = {{170.0f, -170.0f, 20.0f}, {-170.0f, 170.0f, -20.0f},
	             {0.0f, 540.0f, 180.0f},   {10.0f, 10.0f + 720.0f + 30.0f, 30.0f},
	             {90.0f, -90.0f, -180.0f}, {0.0f, -1000.0f, 80.0f}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.From << " -> " << Case.To);
		EXPECT_NEAR(FMath::FindDeltaAngleDegrees(Case.From, Case.To), Case.Delta, 1.e-3f);
		EXPECT_NEAR(FMath::FindDeltaAngleRadians(FMath::DegreesToRadians(Case.From), FMath::DegreesToRadians(Case.To)),
		            FMath::DegreesToRadians(Case.Delta), 1.e-4f);
	}
}

TEST(MathUtilityTest, ClampAngleSnapsToTheNearerEndOfTheArc)
{
	// The allowed arc runs upwards from Min to Max, so 350 to 10 passes through 0 and contains 5
	// and 355. An angle outside goes to the nearer end: 200 is -160, which is 115 from -45 but 155
	// from 45. Results come back in the signed range, so 340 snaps to 350 and is reported as -10.
	const struct
	{
		float Angle;
		float Min;
		float Max;
		float Expected;
	} Cases[] = {
	    {10.0f, -45.0f, 45.0f, 10.0f},   {90.0f, -45.0f, 45.0f, 45.0f},   {-100.0f, -45.0f, 45.0f, -45.0f},
	    {200.0f, -45.0f, 45.0f, -45.0f}, {405.0f, -45.0f, 45.0f, 45.0f},  {5.0f, 350.0f, 10.0f, 5.0f},
	    {20.0f, 350.0f, 10.0f, 10.0f},   {340.0f, 350.0f, 10.0f, -10.0f}, {355.0f, 350.0f, 10.0f, -5.0f},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_NEAR(FMath::ClampAngle(Case.Angle, Case.Min, Case.Max), Case.Expected, 1.e-3f)
		    << Case.Angle << " in [" << Case.Min << ", " << Case.Max << "]";
	}
}

TEST(MathUtilityTest, FixedTurnGoesTheShortWayByAtMostTheRate)
{
	// Results lie from 0 up to 360, so -30 comes back as 330 even at rate 0. The step goes the
	// short way, 350 + 15 = 365 giving 5, and stops at the target when the rate is larger than the
	// gap. The sign of the rate is ignored. At an exact half turn the direction depends on the
	// start: 0 towards 180 goes down to 350, but 180 towards 0 goes up to 190.
	const struct
	{
		float Current;
		float Desired;
		float Rate;
		float Expected;
	} Cases[] = {
	    {10.0f, 50.0f, 15.0f, 25.0f},   {50.0f, 10.0f, 15.0f, 35.0f},  {350.0f, 20.0f, 15.0f, 5.0f},
	    {20.0f, 350.0f, 15.0f, 5.0f},   {10.0f, 50.0f, 100.0f, 50.0f}, {10.0f, 50.0f, -15.0f, 25.0f},
	    {-30.0f, 50.0f, 0.0f, 330.0f},  {0.0f, 180.0f, 10.0f, 350.0f}, {180.0f, 0.0f, 10.0f, 190.0f},
	    {720.0f, -10.0f, 5.0f, 355.0f},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_NEAR(FMath::FixedTurn(Case.Current, Case.Desired, Case.Rate), Case.Expected, 1.e-3f)
		    << Case.Current << " -> " << Case.Desired << " by " << Case.Rate;
	}
}

TEST(MathUtilityTest, PointDistanceToALineIgnoresTheDirectionsLengthAndSide)
{
	const FVector Origin(1.0f, 1.0f, 0.0f);
	// Relative to the origin the point is (10, 3, 0), so only the 3 across the line counts and the
	// direction's length of 5 must cancel out.
	EXPECT_NEAR(FMath::PointDistToLine(FVector(11.0f, 4.0f, 0.0f), FVector(5.0f, 0.0f, 0.0f), Origin), 3.0f, 1.e-5f);
	EXPECT_NEAR(FMath::PointDistToLine(FVector(-9.0f, 1.0f, 4.0f), FVector(1.0f, 0.0f, 0.0f), Origin), 4.0f, 1.e-5f)
	    << "behind the origin";
	EXPECT_NEAR(FMath::PointDistToLine(FVector(1.0f, 1.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), Origin), 0.0f, 1.e-5f);
	EXPECT_NEAR(FMath::PointDistToLine(FVector(4.0f, 5.0f, 0.0f), FVector::ZeroVector, Origin), 5.0f, 1.e-5f)
	    << "without a direction, the distance to the origin";
}

TEST(MathUtilityTest, InterpolationStepsTowardsTheTarget)
{
	// The step is the gap times DeltaTime * Speed: 10 * 0.1 * 5 = 5. Speed 0 means jump to the
	// target, a product above 1 is held at 1 so nothing overshoots, and a tiny gap closes at once
	// instead of shrinking forever.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 5.0f), 5.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 0.0f), 10.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 1.0f, 50.0f), 10.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 1.e-5f, 0.1f, 1.0f), 1.e-5f);
	// Here DeltaTime * Speed is a distance, 2 units, whatever the gap; the last step is cut short
	// to land on the target.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.1f, 20.0f), 2.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, -10.0f, 0.1f, 20.0f), -2.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(9.5f, 10.0f, 0.1f, 20.0f), 10.0f);

	EXPECT_TRUE(VectorsNear(FMath::VInterpTo(FVector::ZeroVector, FVector(10.0f, 0.0f, 20.0f), 0.1f, 5.0f),
	                        FVector(5.0f, 0.0f, 10.0f)));
	// The limit applies to the length of the move, not to each axis: one unit along a gap of
	// length 50 gives (0.6, 0.8, 0).
	EXPECT_TRUE(VectorsNear(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(30.0f, 40.0f, 0.0f), 0.1f, 10.0f),
	                        FVector(0.6f, 0.8f, 0.0f)));
	EXPECT_TRUE(VectorsNear(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(0.3f, 0.4f, 0.0f), 0.1f, 10.0f),
	                        FVector(0.3f, 0.4f, 0.0f)));

	// Yaw 170 towards -170 goes through 180, not back through 0.
	const FRotator Turned = FMath::RInterpTo(FRotator(0.0f, 170.0f, 0.0f), FRotator(0.0f, -170.0f, 0.0f), 0.1f, 5.0f);
	EXPECT_TRUE(RotatorsNear(Turned, FRotator(0.0f, 180.0f, 0.0f)));
	// Rotators are limited per angle instead: 0.1 * 50 = 5 degrees takes pitch from 10 to 5 and,
	// at the same time, yaw from 170 to 175.
	const FRotator Stepped =
	    FMath::RInterpConstantTo(FRotator(10.0f, 170.0f, 0.0f), FRotator(0.0f, -170.0f, 0.0f), 0.1f, 50.0f);
	EXPECT_TRUE(RotatorsNear(Stepped, FRotator(5.0f, 175.0f, 0.0f)));
	EXPECT_TRUE(RotatorsNear(FMath::Lerp(FRotator(0.0f, 170.0f, 0.0f), FRotator(0.0f, -170.0f, 0.0f), 0.5f),
	                         FRotator(0.0f, 180.0f, 0.0f)));
	// A double alpha must not fall through to a componentwise blend that turns the long way.
	EXPECT_TRUE(RotatorsNear(FMath::Lerp(FRotator(0.0f, 170.0f, 0.0f), FRotator(0.0f, -170.0f, 0.0f), 0.25),
	                         FRotator(0.0f, 175.0f, 0.0f)));
}

TEST(MathUtilityTest, MappedRangesClampAndHandleEmptyInputRanges)
{
	// Both ranges may run downwards: for input 10 to 0, the value 2.5 is (2.5 - 10) / (0 - 10) =
	// 0.75 of the way. An input range of zero width acts as a step, giving the end of the output
	// at or above that value and the start below it, so there is no division by zero.
	const struct
	{
		FVector2D In;
		FVector2D Out;
		float Value;
		float Clamped;
		float Unclamped;
	} Cases[] = {
	    {{0.0f, 10.0f}, {100.0f, 200.0f}, 5.0f, 150.0f, 150.0f},
	    {{0.0f, 10.0f}, {100.0f, 200.0f}, -5.0f, 100.0f, 50.0f},
	    {{0.0f, 10.0f}, {100.0f, 200.0f}, 15.0f, 200.0f, 250.0f},
	    {{0.0f, 10.0f}, {1.0f, 0.0f}, 2.5f, 0.75f, 0.75f},
	    {{10.0f, 0.0f}, {0.0f, 1.0f}, 2.5f, 0.75f, 0.75f},
	    {{5.0f, 5.0f}, {0.0f, 1.0f}, 5.0f, 1.0f, 1.0f},
	    {{5.0f, 5.0f}, {0.0f, 1.0f}, 4.0f, 0.0f, 0.0f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << *Case.In.ToString() << " -> " << *Case.Out.ToString() << " at "
		                                << Case.Value);
		EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(Case.In, Case.Out, Case.Value), Case.Clamped);
		EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueUnclamped(Case.In, Case.Out, Case.Value), Case.Unclamped);
	}
}

// Reseeds the shared generator before each test, so draws made by earlier tests cannot change the
// outcome.
class MathUtilityRandomTest : public testing::Test
{
protected:
	void SetUp() override { FMath::RandInit(2024); }
};

TEST_F(MathUtilityRandomTest, FRandStaysBelowOneAndReplaysAfterReseeding)
{
	std::vector<float> Draws;
	float Highest = 0.0f;
	// FRand is a 15-bit draw divided by 32768, so its top value is just below 1. With about six
	// draws per possible value and a fixed seed, that top value is reached.
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		const float Value = FMath::FRand();
		ASSERT_GE(Value, 0.0f);
		ASSERT_LT(Value, 1.0f);
		Highest = FMath::Max(Highest, Value);
		if (Index < 16)
		{
			Draws.push_back(Value);
		}
	}
	EXPECT_EQ(Highest, 32767.0f / 32768.0f);

	FMath::RandInit(2024);
	for (const float Expected : Draws)
	{
		EXPECT_EQ(FMath::FRand(), Expected);
	}
}

TEST_F(MathUtilityRandomTest, RandRangeStaysInRangeAndWrapsHugeRangesLike32BitArithmetic)
{
	// The width is Max - Min + 1 in 32 bits. -1000000000 to 1000000000 just fits, the full int32
	// range wraps to 0, and 0 to MAX_int32 wraps to a negative width. The reversed pair 5, 3 has
	// width -1 and also gives only Min.
	const struct
	{
		int32 Min;
		int32 Max;
	} Cases[] = {{0, 0},
	             {-5, 5},
	             {7, 8},
	             {MAX_int32 - 1, MAX_int32},
	             {MIN_int32, MIN_int32 + 3},
	             {-1000000000, 1000000000},
	             {MIN_int32, MAX_int32},
	             {MIN_int32, 0},
	             {0, MAX_int32},
	             {5, 3}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Min << ".." << Case.Max);
		// A range that does not fit in int32 wraps to zero or below, and then only Min comes out.
		const int64 WideRange = static_cast<int64>(Case.Max) - Case.Min + 1;
		const bool bRangeFits = WideRange > 0 && WideRange <= MAX_int32;
		bool bSawMin = false;
		bool bSawMax = false;
		for (int32 Index = 0; Index < 4000; ++Index)
		{
			const int32 Value = FMath::RandRange(Case.Min, Case.Max);
			if (bRangeFits)
			{
				ASSERT_GE(Value, Case.Min);
				ASSERT_LE(Value, Case.Max);
			}
			else
			{
				ASSERT_EQ(Value, Case.Min);
			}
			bSawMin |= Value == Case.Min;
			bSawMax |= Value == Case.Max;
		}
		// Both ends are demanded only of ranges of at most four values, where 4000 draws are
		// ample; wide ranges need not hit either end.
		if (bRangeFits && WideRange <= 4)
		{
			EXPECT_TRUE(bSawMin && bSawMax);
		}
	}
}

TEST_F(MathUtilityRandomTest, RandHelperAndBoolCoverTheirRanges)
{
	// A count of zero or less gives 0, so the result is no valid index into an empty array.
	EXPECT_EQ(FMath::RandHelper(0), 0);
	EXPECT_EQ(FMath::RandHelper(-4), 0);
	EXPECT_EQ(FMath::RandHelper(1), 0);
	// Each value is expected about 1000 times and true about 1500 times; the bounds are loose
	// enough for chance but catch a clear bias.
	int32 Counts[3] = {0, 0, 0};
	int32 Trues = 0;
	for (int32 Index = 0; Index < 3000; ++Index)
	{
		const int32 Value = FMath::RandHelper(3);
		ASSERT_GE(Value, 0);
		ASSERT_LT(Value, 3);
		++Counts[Value];
		Trues += FMath::RandBool() ? 1 : 0;
	}
	for (const int32 Count : Counts)
	{
		EXPECT_GT(Count, 800);
	}
	EXPECT_GT(Trues, 1300);
	EXPECT_LT(Trues, 1700);
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const float Value = FMath::FRandRange(-2.0f, 3.0f);
		ASSERT_GE(Value, -2.0f);
		ASSERT_LT(Value, 3.0f);
	}
}

TEST_F(MathUtilityRandomTest, VRandGivesUnitVectorsInEveryOctant)
{
	int32 Octants[8] = {};
	for (int32 Index = 0; Index < 4000; ++Index)
	{
		const FVector V = FMath::VRand();
		ASSERT_NEAR(V.Size(), 1.0f, 1.e-4f);
		// Each positive component sets one bit, so (+, -, +) counts in octant 1 + 4 = 5. An even
		// spread puts about 500 of the 4000 draws in each.
		++Octants[(V.X > 0.0f ? 1 : 0) + (V.Y > 0.0f ? 2 : 0) + (V.Z > 0.0f ? 4 : 0)];
	}
	for (const int32 Count : Octants)
	{
		EXPECT_GT(Count, 350);
	}
}

TEST_F(MathUtilityRandomTest, VRandConeStaysWithinItsConeAndReachesItsEdge)
{
	// Directions need not be unit length, and the half-angle is in radians up to PI, where the
	// cone is the whole sphere.
	const struct
	{
		FVector Dir;
		float HalfAngle;
	} Cases[] = {{FVector::ForwardVector, 0.1f},
	             {FVector(0.0f, 0.0f, 3.0f), 0.5f},
	             {FVector(1.0f, 2.0f, -3.0f), 1.0f},
	             {FVector::DownVector, 2.5f},
	             {FVector(-1.0f, 0.0f, 0.0f), PI}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << *Case.Dir.ToString() << " within " << Case.HalfAngle);
		const FVector Axis = Case.Dir.GetSafeNormal();
		float WidestAngle = 0.0f;
		for (int32 Index = 0; Index < 2000; ++Index)
		{
			const FVector V = FMath::VRandCone(Case.Dir, Case.HalfAngle);
			ASSERT_NEAR(V.Size(), 1.0f, 1.e-4f);
			const float Angle = FMath::Acos(V | Axis);
			ASSERT_LE(Angle, Case.HalfAngle + 1.e-3f);
			WidestAngle = FMath::Max(WidestAngle, Angle);
		}
		// Staying inside alone would also pass if every draw were the axis itself, so the widest
		// draw must come within a tenth of the edge.
		EXPECT_GT(WidestAngle, 0.9f * Case.HalfAngle);
	}
	EXPECT_TRUE(VectorsNear(FMath::VRandCone(FVector(0.0f, 2.0f, 0.0f), 0.0f), FVector::RightVector));
}

TEST_F(MathUtilityRandomTest, EllipticalVRandConeStaysWithinItsEllipse)
{
	const FVector Dir(1.0f, 1.0f, 0.5f);
	const float Horizontal = 0.6f;
	const float Vertical = 0.2f;
	// Horizontal and vertical are measured along the right and up axes of the direction's own
	// rotation, so the test rebuilds that frame to judge the samples.
	const FMatrix Basis = FRotationMatrix(Dir.Rotation());
	const FVector Axis = Basis.GetScaledAxis(EAxis::X);
	const FVector Right = Basis.GetScaledAxis(EAxis::Y);
	const FVector Up = Basis.GetScaledAxis(EAxis::Z);
	float WidestHorizontal = 0.0f;
	float WidestVertical = 0.0f;
	for (int32 Index = 0; Index < 4000; ++Index)
	{
		const FVector V = FMath::VRandCone(Dir, Horizontal, Vertical);
		ASSERT_NEAR(V.Size(), 1.0f, 1.e-4f);
		// In angle space the sample lies at distance Theta from the axis, in the direction Phi from right to up.
		const float Theta = FMath::Acos(V | Axis);
		const float Phi = FMath::Atan2(V | Up, V | Right);
		const float AlongRight = Theta * FMath::Cos(Phi);
		const float AlongUp = Theta * FMath::Sin(Phi);
		// This is the ellipse equation with a little slack for rounding: 0.3 to the right and 0.1
		// up gives 0.25 + 0.25 = 0.5, well inside.
		ASSERT_LE(FMath::Square(AlongRight / Horizontal) + FMath::Square(AlongUp / Vertical), 1.0f + 1.e-2f);
		WidestHorizontal = FMath::Max(WidestHorizontal, FMath::Abs(AlongRight));
		WidestVertical = FMath::Max(WidestVertical, FMath::Abs(AlongUp));
	}
	EXPECT_GT(WidestHorizontal, 0.9f * Horizontal);
	EXPECT_GT(WidestVertical, 0.9f * Vertical);
	// One zero angle collapses the whole cone to its axis, even though the other angle is 0.2.
	EXPECT_TRUE(VectorsNear(FMath::VRandCone(Dir, 0.0f, Vertical), Dir.GetSafeNormal()));
}

TEST_F(MathUtilityRandomTest, SRandIsSeededSeparatelyFromThePlatformRand)
{
	FMath::RandInit(99);
	// Kept as the first draw after seed 99, to compare with at the end.
	const int32 Undisturbed = FMath::Rand();

	FMath::SRandInit(5);
	std::vector<float> Draws;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const float Value = FMath::SRand();
		ASSERT_GE(Value, 0.0f);
		ASSERT_LT(Value, 1.0f);
		Draws.push_back(Value);
	}
	FMath::SRandInit(5);
	for (const float Expected : Draws)
	{
		ASSERT_EQ(FMath::SRand(), Expected);
	}

	FMath::RandInit(99);
	// If SRand used the same state, this call would consume a draw and the next Rand would return
	// the second value instead of the first.
	FMath::SRand();
	EXPECT_EQ(FMath::Rand(), Undisturbed);
}
