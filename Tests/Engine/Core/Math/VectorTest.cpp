/*
 * Checks 3D and 2D vector maths against hand-worked values and against the rotator and quaternion
 * types, so that a sign or axis-order mistake in one type shows up as a disagreement with another.
 * Each test builds its own values and shares no state, so the tests can run in any order. Exact
 * comparison is used where the result should be free of rounding or the input should come back
 * unchanged; the near helpers cover trigonometry and scaling. Table-driven tests put the input
 * into the failure message so that a broken row can be identified.
 */
#include "Math/Vector.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector2D.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(VectorTest, CrossProductFollowsForwardRightUp)
{
	// The three axes form a cycle: each crossed with the next gives the third. Swapping the
	// operands of a cross product flips its sign, so these lines also fix the operand order.
	EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
	EXPECT_EQ(FVector::RightVector ^ FVector::UpVector, FVector::ForwardVector);
	EXPECT_EQ(FVector::UpVector ^ FVector::ForwardVector, FVector::RightVector);
	// By components: 2*6-3*5 = -3, 3*4-1*6 = 6, 1*5-2*4 = -3.
	EXPECT_EQ(FVector::CrossProduct(FVector(1.0f, 2.0f, 3.0f), FVector(4.0f, 5.0f, 6.0f)), FVector(-3.0f, 6.0f, -3.0f));
	EXPECT_EQ(FVector(1.0f, 2.0f, 3.0f) | FVector(4.0f, -5.0f, 6.0f), 12.0f);
}

TEST(VectorTest, RotationGivesYawAndPitchOfTheDirection)
{
	// Rotator arguments are pitch, yaw, roll in degrees. Directions need not be unit length, and
	// roll stays 0 because a direction says nothing about it. For (0,-2,2) the horizontal length
	// is 2, so pitch is 45 and yaw is -90; straight up has no heading, and yaw is expected to be
	// 0.
	const struct
	{
		FVector Direction;
		FRotator Expected;
	} Cases[] = {
	    {FVector(1.0f, 1.0f, 0.0f), FRotator(0.0f, 45.0f, 0.0f)},
	    {FVector(0.0f, 0.0f, 5.0f), FRotator(90.0f, 0.0f, 0.0f)},
	    {FVector(-1.0f, 0.0f, 0.0f), FRotator(0.0f, 180.0f, 0.0f)},
	    {FVector(1.0f, 0.0f, -1.0f), FRotator(-45.0f, 0.0f, 0.0f)},
	    {FVector(0.0f, -2.0f, 2.0f), FRotator(45.0f, -90.0f, 0.0f)},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(RotatorsNear(Case.Direction.Rotation(), Case.Expected)) << *Case.Direction.ToString();
		EXPECT_TRUE(RotatorsNear(Case.Direction.ToOrientationRotator(), Case.Expected));
		EXPECT_TRUE(VectorsNear(Case.Direction.ToOrientationQuat().GetForwardVector(), Case.Direction.GetSafeNormal()));
	}
}

TEST(VectorTest, RotationRoundTripsThroughRotatorVector)
{
	// Roll is 0 in all cases because it is lost when a rotator becomes a direction, and pitch
	// stays inside 90 degrees either way; outside that range another pitch and yaw would describe
	// the same direction.
	const FRotator Cases[] = {{0.0f, 0.0f, 0.0f},     {30.0f, 45.0f, 0.0f},    {-60.0f, 170.0f, 0.0f},
	                          {89.0f, -120.0f, 0.0f}, {-10.0f, -179.0f, 0.0f}, {45.0f, 180.0f, 0.0f}};
	for (const FRotator& Rotator : Cases)
	{
		const FVector Direction = Rotator.Vector();
		EXPECT_NEAR(Direction.Size(), 1.0f, 1.e-5f);
		EXPECT_TRUE(RotatorsNear(Direction.Rotation(), Rotator));
		EXPECT_TRUE(RotatorsNear((Direction * 250.0f).Rotation(), Rotator));
	}
}

TEST(VectorTest, SafeNormalsNeverDivideByZero)
{
	// The 2D normal ignores Z, so a vertical vector yields zero there although its 3D normal
	// exists. The last row is not exactly zero, yet it counts as too short to normalize.
	const struct
	{
		FVector V;
		FVector Normal;
		FVector Normal2D;
	} Cases[] = {
	    {FVector(3.0f, 4.0f, 0.0f), FVector(0.6f, 0.8f, 0.0f), FVector(0.6f, 0.8f, 0.0f)},
	    {FVector(0.0f, 0.0f, -2.0f), FVector(0.0f, 0.0f, -1.0f), FVector::ZeroVector},
	    {FVector(3.0f, 0.0f, 4.0f), FVector(0.6f, 0.0f, 0.8f), FVector(1.0f, 0.0f, 0.0f)},
	    {FVector::ZeroVector, FVector::ZeroVector, FVector::ZeroVector},
	    {FVector(1.e-5f, 0.0f, 0.0f), FVector::ZeroVector, FVector::ZeroVector},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.V.ToString());
		EXPECT_TRUE(VectorsNear(Case.V.GetSafeNormal(), Case.Normal));
		EXPECT_TRUE(VectorsNear(Case.V.GetSafeNormal2D(), Case.Normal2D));
		FVector Normalized = Case.V;
		// Normalize works in place and reports whether it did anything. When it returns false the
		// vector keeps its old value, unlike GetSafeNormal, which returns zero for the same input.
		EXPECT_EQ(Normalized.Normalize(), !Case.Normal.IsZero());
		EXPECT_TRUE(VectorsNear(Normalized, Case.Normal.IsZero() ? Case.V : Case.Normal));
	}
}

TEST(VectorTest, ClampingSizes)
{
	// The length is 50, so a maximum of 10 scales by 0.2 to (6,0,8), a minimum of 100 scales by 2,
	// and a maximum of 20 scales by 0.4.
	const FVector V(30.0f, 0.0f, 40.0f);
	EXPECT_TRUE(VectorsNear(V.GetClampedToMaxSize(10.0f), FVector(6.0f, 0.0f, 8.0f)));
	EXPECT_EQ(V.GetClampedToMaxSize(100.0f), V);
	EXPECT_EQ(V.GetClampedToMaxSize(0.0f), FVector::ZeroVector);
	EXPECT_TRUE(VectorsNear(V.GetClampedToSize(100.0f, 200.0f), FVector(60.0f, 0.0f, 80.0f)));
	EXPECT_TRUE(VectorsNear(V.GetClampedToSize(10.0f, 20.0f), FVector(12.0f, 0.0f, 16.0f)));
	// Zero has no direction to stretch along, so it stays zero even below the minimum size.
	EXPECT_EQ(FVector::ZeroVector.GetClampedToSize(1.0f, 2.0f), FVector::ZeroVector);
	EXPECT_EQ(FVector(-5.0f, 0.5f, 9.0f).BoundToCube(1.0f), FVector(-1.0f, 0.5f, 1.0f));
}

TEST(VectorTest, RotateAngleAxisAgreesWithYawAndWithQuaternions)
{
	EXPECT_TRUE(VectorsNear(FVector::ForwardVector.RotateAngleAxis(90.0f, FVector::UpVector), FVector::RightVector));
	const FVector Axis = FVector(1.0f, -2.0f, 0.5f).GetSafeNormal();
	const FVector V(3.0f, 1.0f, -2.0f);
	for (const float Angle : {-135.0f, -30.0f, 0.0f, 45.0f, 90.0f, 200.0f})
	{
		SCOPED_TRACE(Angle);
		EXPECT_TRUE(
		    VectorsNear(V.RotateAngleAxis(Angle, FVector::UpVector), FRotator(0.0f, Angle, 0.0f).RotateVector(V)));
		// RotateAngleAxis takes degrees while the quaternion constructor takes radians, hence the
		// conversion. The axis was normalized above for both.
		EXPECT_TRUE(
		    VectorsNear(V.RotateAngleAxis(Angle, Axis), FQuat(Axis, FMath::DegreesToRadians(Angle)).RotateVector(V)));
	}
}

TEST(VectorTest, ProjectionsAndMirrors)
{
	const FVector V(3.0f, 4.0f, 5.0f);
	// The target has length 2, so the projection must divide by its squared length: 8/4 * (0,2,0)
	// = (0,4,0). ProjectOnToNormal is given a unit vector instead.
	EXPECT_TRUE(VectorsNear(V.ProjectOnTo(FVector(0.0f, 2.0f, 0.0f)), FVector(0.0f, 4.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(V.ProjectOnToNormal(FVector::UpVector), FVector(0.0f, 0.0f, 5.0f)));
	EXPECT_TRUE(VectorsNear(FVector::VectorPlaneProject(V, FVector::UpVector), FVector(3.0f, 4.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(V.MirrorByVector(FVector::UpVector), FVector(3.0f, 4.0f, -5.0f)));
	EXPECT_FLOAT_EQ(FVector::Dist(FVector(1.0f, 1.0f, 1.0f), FVector(4.0f, 5.0f, 13.0f)), 13.0f);
	EXPECT_FLOAT_EQ(FVector::Dist2D(FVector(1.0f, 1.0f, 1.0f), FVector(4.0f, 5.0f, 13.0f)), 5.0f);
}

TEST(VectorTest, ComponentHelpers)
{
	const FVector V(-3.0f, 0.0f, 2.0f);
	// A zero component counts as positive here, giving 1 and not 0.
	EXPECT_EQ(V.GetSignVector(), FVector(-1.0f, 1.0f, 1.0f));
	EXPECT_EQ(V.GetAbs(), FVector(3.0f, 0.0f, 2.0f));
	EXPECT_EQ(V.GetMax(), 2.0f);
	EXPECT_EQ(V.GetMin(), -3.0f);
	EXPECT_EQ(V.GetAbsMax(), 3.0f);
	EXPECT_EQ(V.ComponentMin(FVector(1.0f, -1.0f, 5.0f)), FVector(-3.0f, -1.0f, 2.0f));
	EXPECT_EQ(V.ComponentMax(FVector(1.0f, -1.0f, 5.0f)), FVector(1.0f, 0.0f, 5.0f));
	EXPECT_EQ(V[0], -3.0f);
	EXPECT_EQ(V[1], 0.0f);
	EXPECT_EQ(V[2], 2.0f);
	EXPECT_TRUE(FVector(1.e-5f, -1.e-5f, 0.0f).IsNearlyZero());
	EXPECT_FALSE(FVector(1.e-5f, 0.0f, 0.0f).IsZero());
	EXPECT_EQ(FVector(1.0f, 2.0f, 3.0f) / 2.0f, FVector(0.5f, 1.0f, 1.5f));
	EXPECT_EQ(2.0f * FVector(1.0f, 2.0f, 3.0f), FVector(2.0f, 4.0f, 6.0f));
}

TEST(VectorTest, TextRoundTripsAndGarbageIsRejected)
{
	const FVector V(1.0f, -2.5f, 300.125f);
	EXPECT_STREQ(*V.ToString(), "X=1.000 Y=-2.500 Z=300.125");
	FVector Parsed;
	ASSERT_TRUE(Parsed.InitFromString(V.ToString()));
	EXPECT_EQ(Parsed, V);

	// Covers no text, a missing component, a non-numeric one, a wrong label and a number too large
	// for a float. A failed parse must not leave some components overwritten.
	for (const TCHAR* Garbage : {"", "garbage", "X=1 Y=2", "X=1 Y=two Z=3", "AX=1 Y=2 Z=3", "X=1e99 Y=0 Z=0"})
	{
		FVector Unchanged(7.0f, 8.0f, 9.0f);
		EXPECT_FALSE(Unchanged.InitFromString(Garbage)) << Garbage;
		EXPECT_EQ(Unchanged, FVector(7.0f, 8.0f, 9.0f));
	}
}

TEST(VectorTest, EqualVectorsHashEqually)
{
	// 0.0 and -0.0 compare equal but differ in their bits, so hashing the raw bits would break
	// lookups in hashed containers.
	EXPECT_EQ(GetTypeHash(FVector(0.0f, -0.0f, 1.0f)), GetTypeHash(FVector(-0.0f, 0.0f, 1.0f)));
	EXPECT_EQ(GetTypeHash(FVector(1.5f, 2.0f, 3.0f)), GetTypeHash(FVector(1.5f, 2.0f, 3.0f)));
	EXPECT_NE(GetTypeHash(FVector(1.0f, 2.0f, 3.0f)), GetTypeHash(FVector(3.0f, 2.0f, 1.0f)));
}

TEST(Vector2DTest, PlaneOperations)
{
	const FVector2D V(3.0f, 4.0f);
	EXPECT_FLOAT_EQ(V.Size(), 5.0f);
	EXPECT_EQ(V.GetSafeNormal(), FVector2D(0.6f, 0.8f));
	EXPECT_EQ(FVector2D::ZeroVector.GetSafeNormal(), FVector2D::ZeroVector);
	EXPECT_EQ(FVector2D(1.0f, 0.0f) ^ FVector2D(0.0f, 1.0f), 1.0f);
	EXPECT_EQ(FVector2D(0.0f, 1.0f) ^ FVector2D(1.0f, 0.0f), -1.0f);
	EXPECT_EQ(V | FVector2D(2.0f, -1.0f), 2.0f);
	// A quarter turn in radians is not exact in floating point, so the result is compared with a
	// tolerance.
	const FVector2D Turned = FVector2D(1.0f, 0.0f).GetRotated(90.0f);
	EXPECT_NEAR(Turned.X, 0.0f, 1.e-6f);
	EXPECT_NEAR(Turned.Y, 1.0f, 1.e-6f);
	EXPECT_EQ(FVector2D::UnitVector, FVector2D(1.0f, 1.0f));
	EXPECT_FLOAT_EQ(FVector2D::Distance(FVector2D(1.0f, 1.0f), FVector2D(4.0f, 5.0f)), 5.0f);
	EXPECT_STREQ(*V.ToString(), "X=3.000 Y=4.000");
	FVector2D Parsed;
	ASSERT_TRUE(Parsed.InitFromString(V.ToString()));
	EXPECT_EQ(Parsed, V);
	EXPECT_EQ(GetTypeHash(FVector2D(-0.0f, 1.0f)), GetTypeHash(FVector2D(0.0f, 1.0f)));
}
