/*
 * Checks FRotator in two ways: as a rotation, against hand-worked axes and a separate axis-angle
 * construction, and as three angles in degrees, through wrapping, comparison, Euler order and
 * text. The constructor order is pitch, yaw, roll, but the turns are applied roll first, then
 * pitch, then yaw. The wrapping tests matter to the rest, because angles a full turn apart count
 * as equal.
 */
#include "Math/Rotator.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// The geometric meaning of the three angles, built from axis-angle turns alone: roll lowers the right side, pitch
// raises the nose, yaw turns the nose right, applied in that order.
FVector RotateByDefinition(const FRotator& R, const FVector& V)
{
	// Roll and pitch are negated because a positive turn about forward lifts right towards up, and
	// a positive turn about the right axis lowers forward. Yaw keeps its sign, as a positive turn
	// about up already takes forward to right.
	return V.RotateAngleAxis(-R.Roll, FVector::ForwardVector)
	    .RotateAngleAxis(-R.Pitch, FVector::RightVector)
	    .RotateAngleAxis(R.Yaw, FVector::UpVector);
}

// The last entry lies outside one turn on each axis and equals pitch 10, yaw -40, roll 5, so
// rotation must work without normalized input.
const FRotator SampleRotators[] = {
    {0.0f, 0.0f, 0.0f},       {0.0f, 90.0f, 0.0f},       {90.0f, 0.0f, 0.0f},      {0.0f, 0.0f, 90.0f},
    {30.0f, 60.0f, 45.0f},    {-45.0f, 135.0f, -30.0f},  {10.0f, -170.0f, 170.0f}, {89.5f, 20.0f, -60.0f},
    {-89.0f, -45.0f, 120.0f}, {370.0f, -400.0f, 725.0f},
};
} // namespace

TEST(RotatorTest, AxesMatchTheRotationRows)
{
	// Hand-checked rows: yaw 90 turns forward to right, pitch 90 raises it to up, roll 90 drops right to down.
	const struct
	{
		FRotator Rotator;
		FVector X;
		FVector Y;
		FVector Z;
	} Cases[] = {
	    {{0.0f, 90.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
	    {{90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
	    {{0.0f, 0.0f, 90.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}},
	    {{30.0f, 60.0f, 45.0f},
	     {0.4330127f, 0.75f, 0.5f},
	     {-0.4355957f, 0.6597396f, -0.6123724f},
	     {-0.7891491f, 0.0473672f, 0.6123724f}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Rotator.ToString());
		// The matrix rows and the rotator's own axis getters are compared with the same constants,
		// which keeps the two implementations in step. In the mixed case X is (cos 30 * cos 60,
		// cos 30 * sin 60, sin 30) = (0.433, 0.75, 0.5).
		const FRotationMatrix Matrix(Case.Rotator);
		EXPECT_TRUE(VectorsNear(Matrix.GetScaledAxis(EAxis::X), Case.X));
		EXPECT_TRUE(VectorsNear(Matrix.GetScaledAxis(EAxis::Y), Case.Y));
		EXPECT_TRUE(VectorsNear(Matrix.GetScaledAxis(EAxis::Z), Case.Z));
		EXPECT_TRUE(VectorsNear(Case.Rotator.Vector(), Case.X));
		EXPECT_TRUE(VectorsNear(Case.Rotator.GetForwardVector(), Case.X));
		EXPECT_TRUE(VectorsNear(Case.Rotator.GetRightVector(), Case.Y));
		EXPECT_TRUE(VectorsNear(Case.Rotator.GetUpVector(), Case.Z));
	}
}

TEST(RotatorTest, RotatingAVectorAppliesRollThenPitchThenYaw)
{
	const FVector V(2.0f, -1.0f, 0.5f);
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FVector Rotated = Rotator.RotateVector(V);
		EXPECT_TRUE(VectorsNear(Rotated, RotateByDefinition(Rotator, V)));
		EXPECT_TRUE(VectorsNear(Rotator.UnrotateVector(Rotated), V));
		// GetInverse has to return a rotator that undoes the turn. Negating the three angles would
		// not do in general, because the order of the turns would have to be reversed too.
		EXPECT_TRUE(VectorsNear(Rotator.GetInverse().RotateVector(Rotated), V));
	}
}

TEST(RotatorTest, NormalizeAxisMapsIntoHalfOpenSignedRange)
{
	const struct
	{
		float Angle;
		// Expected in the range above -180 up to and including 180, so -180 and -540 both become
		// 180.
		float Normalized;
		// Expected in the range from 0 up to but not including 360, so 360 becomes 0 and -90
		// becomes 270.
		float Clamped;
	} Cases[] = {
	    {0.0f, 0.0f, 0.0f},        {-180.0f, 180.0f, 180.0f}, {180.0f, 180.0f, 180.0f},  {360.0f, 0.0f, 0.0f},
	    {-540.0f, 180.0f, 180.0f}, {540.0f, 180.0f, 180.0f},  {190.0f, -170.0f, 190.0f}, {-190.0f, 170.0f, 170.0f},
	    {-90.0f, -90.0f, 270.0f},  {720.5f, 0.5f, 0.5f},      {-360.0f, 0.0f, 0.0f},     {359.5f, -0.5f, 359.5f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Angle);
		EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Normalized);
		EXPECT_FLOAT_EQ(FRotator::ClampAxis(Case.Angle), Case.Clamped);
		// Yaw gets the opposite angle so that mixed-up members would show. Its expected value is
		// computed by a call and not by negating the table entry: for 180 the negated input -180
		// still normalizes to 180.
		const FRotator Rotator(Case.Angle, -Case.Angle, Case.Angle);
		EXPECT_EQ(Rotator.GetNormalized(),
		          FRotator(Case.Normalized, FRotator::NormalizeAxis(-Case.Angle), Case.Normalized));
		EXPECT_EQ(Rotator.Clamp(), FRotator(Case.Clamped, FRotator::ClampAxis(-Case.Angle), Case.Clamped));
	}
	// A tiny negative angle must not round up to a full turn.
	for (const float Tiny : {-1.e-6f, -std::numeric_limits<float>::denorm_min(), -1.e-30f})
	{
		// Floats near 360 are about 0.00003 apart, so simply adding 360 to -0.000001 would give
		// 360 itself, which is outside the range.
		const float Clamped = FRotator::ClampAxis(Tiny);
		EXPECT_GE(Clamped, 0.0f);
		EXPECT_LT(Clamped, 360.0f);
		EXPECT_GT(FRotator::NormalizeAxis(Tiny), -180.0f);
		EXPECT_LE(FRotator::NormalizeAxis(Tiny), 180.0f);
	}
}

TEST(RotatorTest, EqualityIsModuloFullTurns)
{
	// The two yaws are 360 degrees apart, so comparing raw members would wrongly separate them.
	EXPECT_TRUE(FRotator(0.0f, -180.0f, 0.0f).Equals(FRotator(0.0f, 180.0f, 0.0f)));
	EXPECT_TRUE(FRotator(359.99999f, 720.0f, -360.0f).Equals(FRotator::ZeroRotator));
	EXPECT_TRUE(FRotator(360.0f, 0.0f, -720.0f).IsZero());
	EXPECT_TRUE(FRotator(0.0f, 0.00001f, 0.0f).IsNearlyZero());
	// IsZero ignores whole turns but allows no tolerance, unlike IsNearlyZero on the line above.
	EXPECT_FALSE(FRotator(0.0f, 0.00001f, 0.0f).IsZero());
	EXPECT_FALSE(FRotator(0.0f, 1.0f, 0.0f).Equals(FRotator::ZeroRotator, 0.5f));
	EXPECT_TRUE(FRotator(0.0f, 1.0f, 0.0f).Equals(FRotator::ZeroRotator, 1.5f));
}

TEST(RotatorTest, EulerAndTextRoundTrip)
{
	const FRotator Rotator(10.0f, 20.0f, 30.0f);
	// The vector holds roll, pitch, yaw in X, Y, Z, which differs from the constructor order: (10,
	// 20, 30) becomes (30, 10, 20).
	EXPECT_EQ(Rotator.Euler(), FVector(30.0f, 10.0f, 20.0f));
	EXPECT_EQ(FRotator::MakeFromEuler(Rotator.Euler()), Rotator);
	EXPECT_STREQ(*Rotator.ToString(), "P=10.000000 Y=20.000000 R=30.000000");
	FRotator Parsed;
	ASSERT_TRUE(Parsed.InitFromString(Rotator.ToString()));
	EXPECT_EQ(Parsed, Rotator);
	EXPECT_FALSE(Parsed.InitFromString("P=1 Y=2"));
	// The text without a roll is rejected, and the earlier value must survive; a failed parse may
	// not leave pitch and yaw half written.
	EXPECT_EQ(Parsed, Rotator);
	EXPECT_EQ(FRotator(1.0f, 2.0f, 3.0f) + FRotator(1.0f, 1.0f, 1.0f) * 2.0f, FRotator(3.0f, 4.0f, 5.0f));
}
