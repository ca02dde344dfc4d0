/*
 * Checks FQuat against FRotator, FRotationMatrix and hand-worked turns. Most comparisons go
 * through rotated vectors or SameRotation rather than raw components, because a quaternion and its
 * negation are the same rotation. Two shared tables supply rotators, including straight up and
 * down, and vectors to turn. Products run the opposite way from matrices: the right operand acts
 * first.
 */
#include "Math/Quat.h"

#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The table holds pitches at and just short of 90 degrees, where yaw and roll merge, and one pitch
// of 179 that no conversion back to the -90 to 90 range can reproduce literally.
const FRotator SampleRotators[] = {
    {0.0f, 0.0f, 0.0f},       {0.0f, 90.0f, 0.0f},      {90.0f, 0.0f, 0.0f},      {0.0f, 0.0f, 90.0f},
    {30.0f, 60.0f, 45.0f},    {-45.0f, 135.0f, -30.0f}, {10.0f, -170.0f, 170.0f}, {89.9f, 20.0f, -60.0f},
    {-89.9f, -45.0f, 120.0f}, {90.0f, 30.0f, 20.0f},    {-90.0f, -100.0f, 50.0f}, {0.0f, 180.0f, 0.0f},
    {0.0f, 0.0f, 180.0f},     {179.0f, 0.0f, 0.0f},
};

// The three unit axes pin down a rotation fully; the last vector has uneven parts, so swapped or
// negated components show up.
const FVector SampleVectors[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {2.0f, -3.0f, 0.5f}};
} // namespace

TEST(QuatTest, AgreesWithTheRotatorOnRotatedVectors)
{
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FQuat Quat(Rotator);
		EXPECT_NEAR(Quat.Size(), 1.0f, 1.e-5f);
		for (const FVector& V : SampleVectors)
		{
			EXPECT_TRUE(VectorsNear(Quat.RotateVector(V), Rotator.RotateVector(V)));
			EXPECT_TRUE(VectorsNear(Quat.UnrotateVector(V), Rotator.UnrotateVector(V)));
		}
		EXPECT_TRUE(VectorsNear(Quat.GetForwardVector(), Rotator.GetForwardVector()));
		EXPECT_TRUE(VectorsNear(Quat.GetRightVector(), Rotator.GetRightVector()));
		EXPECT_TRUE(VectorsNear(Quat.GetUpVector(), Rotator.GetUpVector()));
		// Going through a matrix may flip the sign of all four components, so the result is
		// compared as a rotation.
		EXPECT_TRUE(SameRotation(FRotationMatrix::Make(Quat).ToQuat(), Quat));
	}
}

TEST(QuatTest, RotatorRoundTripKeepsTheRotationIncludingStraightUpAndDown)
{
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FQuat Quat = Rotator.Quaternion();
		const FRotator Back = Quat.Rotator();
		// Angles may differ while the rotation agrees: pitch 179 can come back as pitch 1, yaw
		// 180, roll 180.
		EXPECT_TRUE(SameRotation(Back.Quaternion(), Quat));
		EXPECT_GE(Back.Pitch, -90.0f);
		EXPECT_LE(Back.Pitch, 90.0f);
		// Angles are compared one by one only away from the poles. This leaves out the 89.9 and 90
		// degree samples, and also 179, which is outside the range Rotator returns.
		if (FMath::Abs(Rotator.Pitch) < 89.0f)
		{
			EXPECT_TRUE(RotatorsNear(Back, Rotator));
		}
		EXPECT_TRUE(SameRotation(FQuat::MakeFromEuler(Quat.Euler()), Quat));
	}
}

TEST(QuatTest, NegatedQuaternionIsTheSameRotation)
{
	const FQuat Quat = FRotator(30.0f, 60.0f, 45.0f).Quaternion();
	const FQuat Negated = Quat * -1.0f;
	// Equals accepts either sign, while the == at the end of the test compares components and must
	// tell the two apart.
	EXPECT_TRUE(Quat.Equals(Negated));
	EXPECT_TRUE(Negated.Equals(Quat));
	EXPECT_NEAR(Quat.AngularDistance(Negated), 0.0f, 1.e-3f);
	EXPECT_TRUE(SameRotation(Negated, Quat));
	EXPECT_TRUE(FRotator(Negated).Equals(FRotator(Quat), 1.e-3f));
	// Guards against an Equals that accepts too much: one degree of yaw has to be seen at this
	// tolerance.
	EXPECT_FALSE(Quat.Equals(FRotator(30.0f, 61.0f, 45.0f).Quaternion(), 1.e-3f));
	EXPECT_FALSE(Quat == Negated);
}

TEST(QuatTest, ProductAppliesTheRightOperandFirst)
{
	const FQuat A = FRotator(0.0f, 90.0f, 0.0f).Quaternion();
	const FQuat B = FRotator(0.0f, 0.0f, 90.0f).Quaternion();
	// Roll first keeps forward in place for the yaw to turn it to the right.
	EXPECT_TRUE(VectorsNear((A * B).RotateVector(FVector::ForwardVector), FVector::RightVector));
	// Here the yaw acts first and turns forward to right, then the roll drops right to down.
	EXPECT_TRUE(VectorsNear((B * A).RotateVector(FVector::ForwardVector), FVector::DownVector));

	const FQuat C = FRotator(30.0f, 60.0f, 45.0f).Quaternion();
	const FQuat D = FRotator(-20.0f, 10.0f, -70.0f).Quaternion();
	for (const FVector& V : SampleVectors)
	{
		EXPECT_TRUE(VectorsNear((C * D).RotateVector(V), C.RotateVector(D.RotateVector(V))));
		EXPECT_TRUE(VectorsNear((C * C.Inverse()).RotateVector(V), V));
	}
}

TEST(QuatTest, AxisAngleTurnsByTheRightHandAboutTheAxis)
{
	// This constructor takes radians, whereas FRotator takes degrees, so PI / 2 matches a yaw of
	// 90.
	const FQuat Quarter(FVector::UpVector, PI / 2.0f);
	EXPECT_TRUE(VectorsNear(Quarter.RotateVector(FVector::ForwardVector), FVector::RightVector));
	EXPECT_TRUE(SameRotation(Quarter, FRotator(0.0f, 90.0f, 0.0f).Quaternion()));
	EXPECT_NEAR(Quarter.GetAngle(), PI / 2.0f, 1.e-5f);
	EXPECT_TRUE(VectorsNear(Quarter.GetRotationAxis(), FVector::UpVector));
	EXPECT_NEAR(Quarter.AngularDistance(FQuat::Identity), PI / 2.0f, 1.e-4f);
	// The identity has no axis of its own; GetRotationAxis must still return a usable unit vector,
	// and that is forward.
	EXPECT_TRUE(VectorsNear(FQuat::Identity.GetRotationAxis(), FVector::ForwardVector));
}

TEST(QuatTest, SlerpFollowsTheShorterArc)
{
	const FQuat Start = FQuat::Identity;
	const FQuat End(FVector::UpVector, PI / 2.0f);
	const FQuat Expected(FVector::UpVector, PI / 4.0f);
	EXPECT_TRUE(SameRotation(FQuat::Slerp(Start, End, 0.5f), Expected));
	// The negated end is the same rotation but lies on the far side of the quaternion sphere.
	// Without a sign change the blend would travel 270 degrees the other way and reach -135
	// degrees at the middle instead of 45.
	EXPECT_TRUE(SameRotation(FQuat::Slerp(Start, End * -1.0f, 0.5f), Expected));
	EXPECT_TRUE(SameRotation(FQuat::Slerp(Start, End, 0.0f), Start));
	EXPECT_TRUE(SameRotation(FQuat::Slerp(Start, End, 1.0f), End));
	EXPECT_TRUE(SameRotation(FMath::Lerp(Start, End, 0.5f), Expected));
	// A plain component blend at 0.3 would shrink to a length of about 0.94, so this shows that
	// the result stays on the unit sphere.
	EXPECT_NEAR(FQuat::Slerp(Start, End, 0.3f).Size(), 1.0f, 1.e-5f);
	// Nearly equal rotations fall back to a linear blend.
	const FQuat Near(FVector::UpVector, 1.e-3f);
	EXPECT_TRUE(SameRotation(FQuat::Slerp(Start, Near, 0.5f), FQuat(FVector::UpVector, 5.e-4f)));
}

TEST(QuatTest, FindBetweenTurnsOneDirectionOntoTheOther)
{
	// The opposite pairs are the hard cases: their cross product is zero and countless axes would
	// do. One pair lies along each of X, Y and Z, so a fixed fallback axis would be parallel to
	// one of them.
	const struct
	{
		FVector A;
		FVector B;
	} Cases[] = {
	    {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},  {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
	    {{1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}},
	    {{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << *Case.A.ToString() << " -> " << *Case.B.ToString());
		const FVector A = Case.A.GetSafeNormal();
		const FVector B = Case.B.GetSafeNormal();
		const FQuat Normals = FQuat::FindBetweenNormals(A, B);
		// The factors 3 and 0.5 make the inputs unequal in length; only their directions may
		// affect the rotation.
		const FQuat Vectors = FQuat::FindBetweenVectors(Case.A * 3.0f, Case.B * 0.5f);
		EXPECT_FALSE(Normals.ContainsNaN());
		EXPECT_NEAR(Normals.Size(), 1.0f, 1.e-5f);
		EXPECT_TRUE(VectorsNear(Normals.RotateVector(A), B));
		EXPECT_TRUE(VectorsNear(Vectors.RotateVector(A), B));
	}
}

TEST(QuatTest, NormalizeFallsBackToIdentity)
{
	// A zero quaternion has no direction to normalize, so the exact identity is returned rather
	// than NaN.
	EXPECT_EQ(FQuat(0.0f, 0.0f, 0.0f, 0.0f).GetNormalized(), FQuat::Identity);
	// Multiplying by 3 scales all four components, which keeps the rotation but breaks unit
	// length; normalizing must bring the first quaternion back.
	const FQuat Scaled = FQuat(FVector::RightVector, 1.0f) * 3.0f;
	EXPECT_FALSE(Scaled.IsNormalized());
	EXPECT_TRUE(Scaled.GetNormalized().IsNormalized());
	EXPECT_TRUE(Scaled.GetNormalized().Equals(FQuat(FVector::RightVector, 1.0f)));
	EXPECT_TRUE(FQuat::Identity.IsIdentity());
	EXPECT_STREQ(*FQuat::Identity.ToString(), "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000");
}
