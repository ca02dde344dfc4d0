/*
 * Checks FMatrix and the matrix builders by applying them to vectors with known answers, or by
 * reaching one result along two routes. Vectors act as rows, so the left factor of a product works
 * first and the axes are read from the rows. The composition and inverse tests share one table of
 * invertible samples, while the basis tests pass built matrices through a helper that wants unit,
 * perpendicular axes with X ^ Y = Z. Positions pick up the translation and vectors do not, so
 * several tests check both.
 */
#include "Math/Matrix.h"

#include "Math/InverseRotationMatrix.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/ScaleMatrix.h"
#include "Math/TranslationMatrix.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
::testing::AssertionResult IsOrthonormalRightHanded(const FMatrix& M)
{
	const FVector X = M.GetScaledAxis(EAxis::X);
	const FVector Y = M.GetScaledAxis(EAxis::Y);
	const FVector Z = M.GetScaledAxis(EAxis::Z);
	// NaN has to be ruled out first: a comparison such as NaN > Tolerance is false, so the length
	// and dot tests below would let it through.
	if (M.ContainsNaN())
	{
		return ::testing::AssertionFailure() << "NaN in " << *M.ToString();
	}
	const float Tolerance = 1.e-4f;
	// Lengths and dot products alone accept a mirrored basis. X = (1, 0, 0), Y = (0, 1, 0), Z =
	// (0, 0, -1) passes them and fails only the cross product, which gives (0, 0, 1).
	if (FMath::Abs(X.Size() - 1.0f) > Tolerance || FMath::Abs(Y.Size() - 1.0f) > Tolerance ||
	    FMath::Abs(Z.Size() - 1.0f) > Tolerance || FMath::Abs(X | Y) > Tolerance || FMath::Abs(Y | Z) > Tolerance ||
	    FMath::Abs(Z | X) > Tolerance || !(X ^ Y).Equals(Z, Tolerance))
	{
		return ::testing::AssertionFailure() << "not an orthonormal X ^ Y = Z basis: " << *M.ToString();
	}
	return ::testing::AssertionSuccess();
}

// The composition test picks entries 2 and 3 by index, so keep their places. Each entry must be
// invertible: the inverse test multiplies it back to identity. Entry 2 mirrors (determinant 2 *
// 0.5 * -3 = -3) and entry 3 has skewed axes (determinant 5.05), so neither is a plain rotation.
const FMatrix SampleMatrices[] = {
    FMatrix::Identity,
    FRotationTranslationMatrix(FRotator(30.0f, 60.0f, 45.0f), FVector(10.0f, -20.0f, 5.0f)),
    FScaleMatrix(FVector(2.0f, 0.5f, -3.0f)) * FRotationMatrix(FRotator(-10.0f, 100.0f, 20.0f)) *
        FTranslationMatrix(FVector(1.0f, 2.0f, 3.0f)),
    FMatrix(FVector(1.0f, 2.0f, 0.5f), FVector(-1.0f, 0.3f, 2.0f), FVector(0.2f, -0.7f, 1.1f),
            FVector(4.0f, 5.0f, 6.0f)),
};
} // namespace

TEST(MatrixTest, TheLeftFactorActsFirst)
{
	const FMatrix Yaw = FRotationMatrix(FRotator(0.0f, 90.0f, 0.0f));
	const FMatrix Move = FTranslationMatrix(FVector(10.0f, 0.0f, 0.0f));
	// Yaw first turns (1, 0, 0) to (0, 1, 0), then the move adds 10 on X. In the other order the
	// move gives (11, 0, 0) and the yaw swings that whole length onto Y.
	EXPECT_TRUE(VectorsNear((Yaw * Move).TransformPosition(FVector::ForwardVector), FVector(10.0f, 1.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear((Move * Yaw).TransformPosition(FVector::ForwardVector), FVector(0.0f, 11.0f, 0.0f)));

	// Both samples carry translation and uneven axes, so a swapped order or a translation leaking
	// into TransformVector changes the result.
	const FMatrix& A = SampleMatrices[2];
	const FMatrix& B = SampleMatrices[3];
	const FVector V(0.5f, -2.0f, 3.0f);
	EXPECT_TRUE(VectorsNear((A * B).TransformPosition(V), B.TransformPosition(A.TransformPosition(V))));
	EXPECT_TRUE(VectorsNear((A * B).TransformVector(V), B.TransformVector(A.TransformVector(V))));
}

TEST(MatrixTest, InverseUndoesAndDeterminantMeasuresVolume)
{
	for (const FMatrix& M : SampleMatrices)
	{
		SCOPED_TRACE(*M.ToString());
		// Both orders are tried, which checks the inverse as a left and as a right factor.
		EXPECT_TRUE((M * M.Inverse()).Equals(FMatrix::Identity, 1.e-4f));
		EXPECT_TRUE((M.Inverse() * M).Equals(FMatrix::Identity, 1.e-4f));
		const FVector V(3.0f, -1.0f, 2.0f);
		EXPECT_TRUE(VectorsNear(M.InverseTransformPosition(M.TransformPosition(V)), V));
		EXPECT_TRUE(VectorsNear(M.InverseTransformVector(M.TransformVector(V)), V));
		EXPECT_NEAR(M.Inverse().Determinant() * M.Determinant(), 1.0f, 1.e-4f);
	}
	// The determinant of a scale is the signed product 2 * 3 * -4 = -24; the sign records the
	// mirroring. A pure rotation keeps volume and gives 1.
	EXPECT_FLOAT_EQ(FScaleMatrix(FVector(2.0f, 3.0f, -4.0f)).Determinant(), -24.0f);
	EXPECT_NEAR(FRotationMatrix(FRotator(30.0f, 60.0f, 45.0f)).Determinant(), 1.0f, 1.e-5f);
	// A zero scale on Y makes the matrix singular. Inverse then returns exactly the identity
	// instead of dividing by a zero determinant, so a caller can't tell this from a real identity
	// inverse.
	EXPECT_EQ(FScaleMatrix(FVector(1.0f, 0.0f, 1.0f)).Inverse(), FMatrix::Identity);
	// Exact equality is fair here because transposing only moves elements and does no arithmetic.
	EXPECT_EQ(FRotationMatrix(FRotator(30.0f, 60.0f, 45.0f)).GetTransposed().GetTransposed(),
	          FRotationMatrix(FRotator(30.0f, 60.0f, 45.0f)));
	EXPECT_TRUE(FInverseRotationMatrix(FRotator(30.0f, 60.0f, 45.0f))
	                .Equals(FRotationMatrix(FRotator(30.0f, 60.0f, 45.0f)).Inverse(), 1.e-5f));
}

TEST(MatrixTest, RotatorAndQuatComeBackFromRotationMatrices)
{
	// Pitch stays short of 90 degrees up or down, where yaw and roll turn about the same line and
	// the angles could not be recovered one by one. Half turns in yaw and roll are included on
	// purpose.
	const FRotator Cases[] = {{30.0f, 60.0f, 45.0f}, {-45.0f, 135.0f, -30.0f}, {10.0f, -170.0f, 170.0f},
	                          {0.0f, 180.0f, 0.0f},  {0.0f, 0.0f, 180.0f},     {0.0f, 90.0f, 180.0f},
	                          {-80.0f, -90.0f, 0.0f}};
	for (const FRotator& Rotator : Cases)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FMatrix M = FRotationMatrix(Rotator);
		EXPECT_TRUE(RotatorsNear(M.Rotator(), Rotator));
		EXPECT_TRUE(SameRotation(M.ToQuat(), Rotator.Quaternion()));
		// Scale on the left stretches the rows of M, so ToQuat has to remove row lengths 2, 3 and
		// 0.5 before it reads the rotation. The scales are positive, since a mirrored matrix has
		// no matching quaternion.
		EXPECT_TRUE(SameRotation((FScaleMatrix(FVector(2.0f, 3.0f, 0.5f)) * M).ToQuat(), Rotator.Quaternion()));
		EXPECT_TRUE(FRotationMatrix::Make(Rotator.Quaternion()).Equals(M, 1.e-5f));
	}
}

TEST(MatrixTest, AxesAndOrigin)
{
	FMatrix M = FScaleMatrix(FVector(2.0f, 3.0f, 4.0f)) * FRotationMatrix(FRotator(0.0f, 90.0f, 0.0f));
	// Yaw 90 sends X to (0, 1, 0) and Y to (-1, 0, 0); the scaled axis keeps its length of 2,
	// while the unit axis drops its length of 3.
	EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::X), FVector(0.0f, 2.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(M.GetUnitAxis(EAxis::Y), FVector(-1.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(M.GetScaleVector(), FVector(2.0f, 3.0f, 4.0f)));
	EXPECT_EQ(M.GetScaledAxis(EAxis::None), FVector::ZeroVector);
	M.SetOrigin(FVector(5.0f, 6.0f, 7.0f));
	EXPECT_EQ(M.GetOrigin(), FVector(5.0f, 6.0f, 7.0f));
	// The new origin must leave directions alone: (1, 0, 0) still maps to (0, 2, 0), and only the
	// position adds (5, 6, 7) to give (5, 8, 7).
	EXPECT_TRUE(VectorsNear(M.TransformVector(FVector::ForwardVector), FVector(0.0f, 2.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(M.TransformPosition(FVector::ForwardVector), FVector(5.0f, 8.0f, 7.0f)));
	EXPECT_EQ(M.RemoveTranslation().GetOrigin(), FVector::ZeroVector);
	EXPECT_TRUE(IsOrthonormalRightHanded(M.GetMatrixWithoutScale().RemoveTranslation()));
}

TEST(MatrixTest, TwoAxisBasesKeepTheFirstAxisAndNeverProduceNaN)
{
	using FMakeFunction = FMatrix (*)(const FVector&, const FVector&);
	// The first letter of each name is the axis that must come out along the first argument; the
	// second letter is the axis that only leans towards the second argument. First and Second let
	// one loop check all six builders.
	const struct
	{
		const char* Name;
		FMakeFunction Make;
		EAxis::Type First;
		EAxis::Type Second;
	} Functions[] = {
	    {"XY", &FRotationMatrix::MakeFromXY, EAxis::X, EAxis::Y},
	    {"XZ", &FRotationMatrix::MakeFromXZ, EAxis::X, EAxis::Z},
	    {"YX", &FRotationMatrix::MakeFromYX, EAxis::Y, EAxis::X},
	    {"YZ", &FRotationMatrix::MakeFromYZ, EAxis::Y, EAxis::Z},
	    {"ZX", &FRotationMatrix::MakeFromZX, EAxis::Z, EAxis::X},
	    {"ZY", &FRotationMatrix::MakeFromZY, EAxis::Z, EAxis::Y},
	};
	const struct
	{
		FVector First;
		FVector Second;
		// False when the second vector is zero or parallel to the first, in which case it can't
		// fix the turn about the first axis and only the general basis checks apply.
		bool bSecondUsable;
	} Inputs[] = {
	    {{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}, true},   {{0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f}, true},
	    {{1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, false},  {{1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false},
	    {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, false},  {{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 1.0f}, false},
	    {{0.3f, -0.4f, 0.0f}, {0.0f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, true},
	    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false},
	};
	for (const auto& Function : Functions)
	{
		for (const auto& Input : Inputs)
		{
			SCOPED_TRACE(testing::Message() << "MakeFrom" << Function.Name << " " << *Input.First.ToString() << ", "
			                                << *Input.Second.ToString());
			const FMatrix M = Function.Make(Input.First, Input.Second);
			// A failed ASSERT ends the whole test, so the remaining builders and inputs are not
			// run after a broken basis.
			ASSERT_TRUE(IsOrthonormalRightHanded(M));
			const FVector First = M.GetScaledAxis(Function.First);
			// A zero first vector has no direction to keep, so here only the validity of the basis
			// counts.
			if (!Input.First.IsZero())
			{
				EXPECT_TRUE(VectorsNear(First, Input.First.GetSafeNormal()));
			}
			const FVector Hint = Input.Second.GetSafeNormal();
			// First is read back from the matrix, so for a zero input it is the axis the builder
			// chose itself. That axis may lie along the hint, which would leave nothing to
			// normalize below, hence the 0.99 limit.
			if (Input.bSecondUsable && FMath::Abs(First | Hint) < 0.99f)
			{
				// The second axis is the hint with its part along the first axis removed.
				EXPECT_TRUE(
				    VectorsNear(M.GetScaledAxis(Function.Second), (Hint - First * (Hint | First)).GetSafeNormal()));
			}
		}
	}
}

TEST(MatrixTest, OneAxisBasesUseAFixedFallbackWhenVertical)
{
	// The length of 3 must not show in the result, as the builder normalizes its input.
	EXPECT_TRUE(FRotationMatrix::MakeFromX(FVector(3.0f, 0.0f, 0.0f)).Equals(FMatrix::Identity, 1.e-6f));
	EXPECT_TRUE(FRotationMatrix::MakeFromZ(FVector::UpVector).Equals(FMatrix::Identity, 1.e-6f));
	EXPECT_TRUE(
	    FRotationMatrix::MakeFromXZ(FVector::ForwardVector, FVector::UpVector).Equals(FMatrix::Identity, 1.e-6f));
	for (const FVector& Axis : {FVector::UpVector, FVector::DownVector, FVector(1.0f, 1.0f, 0.0f), FVector::ZeroVector})
	{
		SCOPED_TRACE(*Axis.ToString());
		for (const FMatrix& M :
		     {FRotationMatrix::MakeFromX(Axis), FRotationMatrix::MakeFromY(Axis), FRotationMatrix::MakeFromZ(Axis)})
		{
			EXPECT_TRUE(IsOrthonormalRightHanded(M));
		}
		// A parallel hint is the same as no usable hint at all.
		EXPECT_TRUE(
		    FRotationMatrix::MakeFromXZ(Axis, Axis).Equals(FRotationMatrix::MakeFromXZ(Axis, FVector::ZeroVector)));
	}
	// With X straight up, the fallback puts Z forward and therefore Y left: up ^ left = forward.
	// Pinning this down matters because any turn about X would still be a valid basis.
	const FMatrix Up = FRotationMatrix::MakeFromX(FVector::UpVector);
	EXPECT_TRUE(VectorsNear(Up.GetScaledAxis(EAxis::Z), FVector::ForwardVector));
	EXPECT_TRUE(VectorsNear(Up.GetScaledAxis(EAxis::Y), FVector::LeftVector));
	// A level X axis must give pure yaw, with no pitch or roll added.
	const FMatrix Flat = FRotationMatrix::MakeFromX(FVector(1.0f, 1.0f, 0.0f));
	EXPECT_TRUE(RotatorsNear(Flat.Rotator(), FRotator(0.0f, 45.0f, 0.0f)));
}
