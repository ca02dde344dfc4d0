/*
 * Checks FTransform as scale, then rotation, then translation, using points with known images,
 * round trips and the matching matrices. Products apply the left operand first, as matrices do,
 * although the quaternions inside multiply the other way round. A recurring limit is that rotation
 * combined with uneven scale can produce shear, which a transform can't store. The tests for
 * products and inverse objects therefore choose their scales with care, while those that undo a
 * single point accept uneven scale.
 */
#include "Math/Transform.h"

#include "Math/RotationMatrix.h"
#include "Math/ScaleMatrix.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The origin shows the translation alone, the unit X point adds a single axis, and the last two
// mix all axes at small and large size.
const FVector SamplePoints[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-3.0f, 2.0f, 5.0f}, {100.0f, -50.0f, 25.0f}};

// Other tests refer to entries 2, 3 and 4 by index, so add new ones at the end. The scale must
// stay uniform and nonzero in each entry, or the inverse test no longer holds.
const FTransform UniformTransforms[] = {
    FTransform::Identity,
    FTransform(FVector(10.0f, -20.0f, 30.0f)),
    FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(2.0f)),
    FTransform(FRotator(30.0f, 60.0f, 45.0f), FVector(-5.0f, 7.0f, 1.0f), FVector(0.5f)),
    FTransform(FRotator(-80.0f, -170.0f, 120.0f), FVector(0.0f, 0.0f, -300.0f), FVector(1.5f)),
};

::testing::AssertionResult TransformsNear(const FTransform& Actual, const FTransform& Expected)
{
	if (Actual.Equals(Expected, 1.e-3f))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "actual " << *Actual.ToString() << " expected " << *Expected.ToString();
}
} // namespace

TEST(TransformTest, AppliesScaleThenRotationThenTranslation)
{
	const FTransform T(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(2.0f, 3.0f, 4.0f));
	// (1, 1, 1) is scaled to (2, 3, 4), turned by yaw 90 to (-3, 2, 4) and moved to (97, 2, 4).
	// The next lines leave out the translation, the scale, or both.
	EXPECT_TRUE(VectorsNear(T.TransformPosition(FVector(1.0f, 1.0f, 1.0f)), FVector(97.0f, 2.0f, 4.0f)));
	EXPECT_TRUE(VectorsNear(T.TransformVector(FVector(1.0f, 1.0f, 1.0f)), FVector(-3.0f, 2.0f, 4.0f)));
	EXPECT_TRUE(VectorsNear(T.TransformVectorNoScale(FVector(1.0f, 1.0f, 1.0f)), FVector(-1.0f, 1.0f, 1.0f)));
	EXPECT_TRUE(VectorsNear(T.TransformPositionNoScale(FVector(1.0f, 1.0f, 1.0f)), FVector(99.0f, 1.0f, 1.0f)));
	EXPECT_TRUE(VectorsNear(T.GetUnitAxis(EAxis::X), FVector::RightVector));
	// Y is scaled to (0, 3, 0) before the yaw turns it to (-3, 0, 0); scaling after the turn would
	// give a length of 2.
	EXPECT_TRUE(VectorsNear(T.GetScaledAxis(EAxis::Y), FVector(-3.0f, 0.0f, 0.0f)));
}

TEST(TransformTest, ProductAppliesTheLeftOperandFirst)
{
	// The right operand's scale is uniform, or the left one does not rotate: the cases a transform represents exactly.
	const struct
	{
		FTransform A;
		FTransform B;
	} Cases[] = {
	    {UniformTransforms[2], UniformTransforms[3]},
	    {UniformTransforms[3], UniformTransforms[4]},
	    {FTransform(FRotator(10.0f, 20.0f, 30.0f), FVector(1.0f, 2.0f, 3.0f), FVector(1.0f, 2.0f, 3.0f)),
	     UniformTransforms[4]},
	    {FTransform(FQuat::Identity, FVector(5.0f, 0.0f, 0.0f), FVector(2.0f, 1.0f, 0.5f)),
	     FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), FVector(1.0f, 3.0f, 2.0f))},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << *Case.A.ToString() << " then " << *Case.B.ToString());
		// The product must equal A followed by B at each point. In the last case the left side has
		// no rotation, so the uneven scales simply multiply to (2, 3, 1).
		const FTransform Product = Case.A * Case.B;
		for (const FVector& P : SamplePoints)
		{
			EXPECT_TRUE(VectorsNear(Product.TransformPosition(P), Case.B.TransformPosition(Case.A.TransformPosition(P)),
			                        1.e-3f));
		}
		// The quaternion order is reversed because its right operand acts first; the matrices in
		// the next check keep the order of the transforms.
		EXPECT_TRUE(SameRotation(Product.GetRotation(), Case.B.GetRotation() * Case.A.GetRotation()));
		EXPECT_TRUE(
		    Product.ToMatrixWithScale().Equals(Case.A.ToMatrixWithScale() * Case.B.ToMatrixWithScale(), 1.e-3f));
	}
}

TEST(TransformTest, InverseUndoesUniformTransforms)
{
	for (const FTransform& T : UniformTransforms)
	{
		SCOPED_TRACE(*T.ToString());
		// For entry 2 the inverse is scale 0.5, yaw -90 and translation (0, 50, 0). The
		// translation is not just negated, since it has to be turned and scaled as well.
		const FTransform Inverse = T.Inverse();
		for (const FVector& P : SamplePoints)
		{
			EXPECT_TRUE(VectorsNear(Inverse.TransformPosition(T.TransformPosition(P)), P, 1.e-3f));
			EXPECT_TRUE(VectorsNear(T.InverseTransformPosition(T.TransformPosition(P)), P, 1.e-3f));
			EXPECT_TRUE(VectorsNear(T.InverseTransformVector(T.TransformVector(P)), P, 1.e-3f));
		}
		EXPECT_TRUE(TransformsNear(T * Inverse, FTransform::Identity));
		EXPECT_TRUE(TransformsNear(Inverse * T, FTransform::Identity));
	}
}

TEST(TransformTest, InverseTransformsAreExactForNonUniformScale)
{
	// Uneven scale with one mirrored axis. The round trips go through the InverseTransform calls
	// and not Inverse(), as undoing translation, rotation and scale in turn stays exact even where
	// no single transform could hold the inverse.
	const FTransform T(FRotator(30.0f, 60.0f, 45.0f), FVector(-5.0f, 7.0f, 1.0f), FVector(2.0f, -0.5f, 4.0f));
	for (const FVector& P : SamplePoints)
	{
		EXPECT_TRUE(VectorsNear(T.InverseTransformPosition(T.TransformPosition(P)), P, 1.e-3f));
		EXPECT_TRUE(VectorsNear(T.InverseTransformPositionNoScale(T.TransformPositionNoScale(P)), P, 1.e-3f));
		// The matrix forms must agree with the direct calls, one with the scale and one without.
		EXPECT_TRUE(VectorsNear(T.ToMatrixWithScale().TransformPosition(P), T.TransformPosition(P), 1.e-3f));
		EXPECT_TRUE(VectorsNear(T.ToMatrixNoScale().TransformPosition(P), T.TransformPositionNoScale(P), 1.e-3f));
	}
	// A collapsed axis stays collapsed instead of producing infinities.
	const FTransform Flat(FQuat::Identity, FVector::ZeroVector, FVector(1.0f, 0.0f, 1.0f));
	// The zero scale on Y is treated as having a reciprocal of 0, so the 2 in Y becomes 0 while X
	// and Z pass through.
	EXPECT_EQ(Flat.InverseTransformPosition(FVector(1.0f, 2.0f, 3.0f)), FVector(1.0f, 0.0f, 3.0f));
	EXPECT_FALSE(Flat.Inverse().ContainsNaN());
	// Zero maps to zero and the sign is kept: 2 gives 0.5 and -4 gives -0.25.
	EXPECT_EQ(FTransform::GetSafeScaleReciprocal(FVector(2.0f, 0.0f, -4.0f)), FVector(0.5f, 0.0f, -0.25f));
}

TEST(TransformTest, RelativeTransformComposesBackToTheOriginal)
{
	// No parent may have a zero scale, because the relative scale divides by it.
	const FTransform Parents[] = {
	    UniformTransforms[2],
	    UniformTransforms[4],
	    FTransform(FRotator(10.0f, -30.0f, 5.0f), FVector(3.0f, 4.0f, 5.0f), FVector(2.0f, 0.5f, 1.0f)),
	};
	const FTransform Children[] = {
	    UniformTransforms[3],
	    FTransform(FRotator(-45.0f, 135.0f, -30.0f), FVector(50.0f, 60.0f, 70.0f), FVector(1.0f, 2.0f, 3.0f)),
	};
	for (const FTransform& Parent : Parents)
	{
		for (const FTransform& Child : Children)
		{
			SCOPED_TRACE(testing::Message() << *Child.ToString() << " relative to " << *Parent.ToString());
			const FTransform Relative = Child.GetRelativeTransform(Parent);
			// The relative transform goes on the left, so it acts before the parent. A child scale
			// of 0.5 under a parent scale of 2 gives a relative scale of 0.25, and 0.25 * 2
			// restores it. The comparison is between transforms and not matrices, so it also holds
			// for the parent with uneven scale.
			EXPECT_TRUE(TransformsNear(Relative * Parent, Child));
		}
	}
	EXPECT_TRUE(TransformsNear(UniformTransforms[3].GetRelativeTransform(UniformTransforms[3]), FTransform::Identity));
}

TEST(TransformTest, RotationsComposeWithTheTransformsRotation)
{
	const FTransform T(FRotator(0.0f, 90.0f, 0.0f), FVector(1.0f, 2.0f, 3.0f));
	const FQuat Local = FRotator(0.0f, 0.0f, 90.0f).Quaternion();
	const FQuat World = T.TransformRotation(Local);
	// Local acts first: the roll takes up to right, then the transform's yaw takes right to
	// backward, (-1, 0, 0). Scale plays no part, hence the NoScale call.
	EXPECT_TRUE(VectorsNear(World.RotateVector(FVector::UpVector),
	                        T.TransformVectorNoScale(Local.RotateVector(FVector::UpVector))));
	EXPECT_TRUE(SameRotation(T.InverseTransformRotation(World), Local));
	EXPECT_TRUE(RotatorsNear(T.Rotator(), FRotator(0.0f, 90.0f, 0.0f)));
}

TEST(TransformTest, MatrixRoundTripIncludingMirroring)
{
	// The last case has a negative X scale, so its matrix is mirrored and can't be turned into a
	// rotation without putting a minus sign back into the scale.
	const FTransform Cases[] = {
	    UniformTransforms[3],
	    FTransform(FRotator(10.0f, 20.0f, 30.0f), FVector(1.0f, 2.0f, 3.0f), FVector(2.0f, 3.0f, 4.0f)),
	    FTransform(FRotator(-40.0f, 120.0f, 0.0f), FVector(-1.0f, 0.0f, 9.0f), FVector(-2.0f, 1.0f, 1.0f)),
	};
	for (const FTransform& T : Cases)
	{
		SCOPED_TRACE(*T.ToString());
		const FTransform FromMatrix(T.ToMatrixWithScale());
		EXPECT_TRUE(FromMatrix.IsRotationNormalized());
		for (const FVector& P : SamplePoints)
		{
			// Points are compared instead of rotation and scale, because a mirrored matrix doesn't
			// reveal which axis was negative; another split may describe the same mapping.
			EXPECT_TRUE(VectorsNear(FromMatrix.TransformPosition(P), T.TransformPosition(P), 1.e-3f));
		}
	}
	const FTransform Mirrored(FScaleMatrix(FVector(1.0f, -1.0f, 1.0f)));
	// Only the sign of the product is fixed, which leaves open which axis carries the minus. The
	// point check below then makes sure that scale and rotation together still flip Y alone.
	EXPECT_LT(Mirrored.GetScale3D().X * Mirrored.GetScale3D().Y * Mirrored.GetScale3D().Z, 0.0f);
	EXPECT_TRUE(VectorsNear(Mirrored.TransformPosition(FVector(1.0f, 2.0f, 3.0f)), FVector(1.0f, -2.0f, 3.0f)));
}

TEST(TransformTest, AccessorsAndText)
{
	FTransform T(FRotator(10.0f, 20.0f, 30.0f), FVector(1.0f, 2.0f, 3.0f), FVector(4.0f, 5.0f, 6.0f));
	T.AddToTranslation(FVector(1.0f, 1.0f, 1.0f));
	EXPECT_EQ(T.GetLocation(), FVector(2.0f, 3.0f, 4.0f));
	EXPECT_EQ(T.GetMaximumAxisScale(), 6.0f);
	// The text lists translation, rotation as three angles, and scale, split by bars.
	EXPECT_STREQ(*FTransform(FQuat::Identity, FVector(1.0f, 2.0f, 3.0f), FVector(0.5f, 1.0f, 2.0f)).ToString(),
	             "1.000000,2.000000,3.000000|0.000000,0.000000,0.000000|0.500000,1.000000,2.000000");
	T.SetIdentity();
	// Zero tolerance means SetIdentity must write exact values for all three parts, leaving
	// nothing of the earlier rotation, translation or scale.
	EXPECT_TRUE(T.Equals(FTransform::Identity, 0.0f));
	EXPECT_TRUE(TransformsNear(FTransform(FMatrix::Identity), FTransform::Identity));
}
