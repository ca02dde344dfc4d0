/*
 * Builds rotation matrices with a zero origin from rotators, quaternions or direction vectors. The
 * MakeFrom functions all go through MakeBasis, which fixes one axis, gets a second direction from
 * GetUsableHint and derives the other two axes by cross products. The single-axis forms differ
 * only in passing a fixed hint.
 */
#include "Math/RotationMatrix.h"

#include "Math/MathUtility.h"
#include "Math/Quat.h"

namespace
{
const FVector CanonicalAxes[3] = {FVector::ForwardVector, FVector::RightVector, FVector::UpVector};

// A hint that is zero or parallel to the exact axis cannot orient the basis: world up stands in, or world forward when
// the exact axis is itself nearly vertical.
FVector GetUsableHint(const FVector& Exact, const FVector& Hint)
{
	// Both vectors have unit length by now, so their dot product is the cosine of the angle
	// between them, whatever length the hint came in with.
	const FVector HintNormal = Hint.GetSafeNormal();
	if (!HintNormal.IsZero() && FMath::Abs(Exact | HintNormal) < 1.0f - KINDA_SMALL_NUMBER)
	{
		return HintNormal;
	}
	return FMath::Abs(Exact.Z) < 1.0f - KINDA_SMALL_NUMBER ? FVector::UpVector : FVector::ForwardVector;
}

// Axis indices are 0, 1, 2 for X, Y, Z. The exact axis is kept, the hinted one is made orthogonal to it, and the third
// completes a basis with X ^ Y = Z.
FMatrix MakeBasis(int32 ExactIndex, const FVector& ExactAxis, int32 HintIndex, const FVector& HintAxis)
{
	FVector Exact = ExactAxis.GetSafeNormal();
	if (Exact.IsZero())
	{
		Exact = CanonicalAxes[ExactIndex];
	}
	const FVector Hint = GetUsableHint(Exact, HintAxis);
	// The indices add up to 3, so exact 0 and hint 2 leave 1. The two passed in must differ.
	const int32 ThirdIndex = 3 - ExactIndex - HintIndex;
	// Cyclic order decides the operand order of the cross products. Exact X with hint Y needs Z =
	// X ^ Y, but exact X with hint Z needs Y = Z ^ X; the wrong order would flip the third axis.
	const bool bHintFollowsExact = HintIndex == (ExactIndex + 1) % 3;

	FVector Axes[3];
	Axes[ExactIndex] = Exact;
	if (bHintFollowsExact)
	{
		Axes[ThirdIndex] = (Exact ^ Hint).GetSafeNormal();
		// Crossing back drops the part of the hint that lies along the exact axis: X (1, 0, 0)
		// with hint (1, 1, 0) gives Z (0, 0, 1), then Y (0, 1, 0). Two perpendicular unit vectors
		// need no further normalising.
		Axes[HintIndex] = Axes[ThirdIndex] ^ Exact;
	}
	else
	{
		Axes[ThirdIndex] = (Hint ^ Exact).GetSafeNormal();
		Axes[HintIndex] = Exact ^ Axes[ThirdIndex];
	}
	return FMatrix(Axes[0], Axes[1], Axes[2], FVector::ZeroVector);
}
} // namespace

FRotationMatrix::FRotationMatrix(const FRotator& Rotation) : FRotationTranslationMatrix(Rotation, FVector::ZeroVector)
{
}

FMatrix FRotationMatrix::Make(const FRotator& Rotation)
{
	return FRotationMatrix(Rotation);
}

FMatrix FRotationMatrix::Make(const FQuat& Rotation)
{
	// The doubled products assume a unit quaternion, as nothing here normalises it. For Z = W =
	// 0.7071, ZZ and WZ are both 1, so the first row is (0, 1, 0).
	const float X2 = Rotation.X + Rotation.X;
	const float Y2 = Rotation.Y + Rotation.Y;
	const float Z2 = Rotation.Z + Rotation.Z;
	const float XX = Rotation.X * X2;
	const float XY = Rotation.X * Y2;
	const float XZ = Rotation.X * Z2;
	const float YY = Rotation.Y * Y2;
	const float YZ = Rotation.Y * Z2;
	const float ZZ = Rotation.Z * Z2;
	const float WX = Rotation.W * X2;
	const float WY = Rotation.W * Y2;
	const float WZ = Rotation.W * Z2;
	return FMatrix(FVector(1.0f - (YY + ZZ), XY + WZ, XZ - WY), FVector(XY - WZ, 1.0f - (XX + ZZ), YZ + WX),
	               FVector(XZ + WY, YZ - WX, 1.0f - (XX + YY)), FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	return MakeBasis(0, XAxis, 2, FVector::UpVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	return MakeBasis(1, YAxis, 2, FVector::UpVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	// Up would be parallel to the most usual Z axis, so the hint is forward, for X.
	return MakeBasis(2, ZAxis, 0, FVector::ForwardVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	return MakeBasis(0, XAxis, 1, YAxis);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	return MakeBasis(0, XAxis, 2, ZAxis);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	return MakeBasis(1, YAxis, 0, XAxis);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	return MakeBasis(1, YAxis, 2, ZAxis);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	return MakeBasis(2, ZAxis, 0, XAxis);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	return MakeBasis(2, ZAxis, 1, YAxis);
}
