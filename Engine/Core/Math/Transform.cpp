/*
 * Builds, inverts, converts and compares transforms kept as a quaternion, a translation and a
 * per-axis scale. Rotators become quaternions on the way in, and a matrix is split into the three
 * parts that ToMatrixWithScale later joins again. Inverse and GetRelativeTransform both divide
 * through GetSafeScaleReciprocal, so a scale too small to invert yields zero rather than infinity.
 */
#include "Math/Transform.h"

#include "Math/MathUtility.h"
#include "Math/RotationMatrix.h"

const FTransform FTransform::Identity;

FTransform::FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

FTransform::FTransform(const FQuat& InRotation) : Rotation(InRotation) {}

FTransform::FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}

FTransform::FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
{
}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
{
}

FTransform::FTransform(const FMatrix& Matrix)
{
	FMatrix RotationOnly = Matrix.GetMatrixWithoutScale();
	Scale3D = Matrix.GetScaleVector();
	// A mirroring matrix has no rotation: fold the mirror into the X scale.
	if (Matrix.Determinant() < 0.0f)
	{
		// Scale and row are negated together, so their product is still the same row, while
		// negating one row flips the sign of the determinant and leaves a proper rotation to
		// convert.
		Scale3D.X = -Scale3D.X;
		RotationOnly.SetAxis(0, -RotationOnly.GetScaledAxis(EAxis::X));
	}
	Rotation = RotationOnly.ToQuat().GetNormalized();
	Translation = Matrix.GetOrigin();
}

// Appends Other, to be applied after this transform. The product is complete before it is
// assigned, so multiplying a transform by itself works.
FTransform& FTransform::operator*=(const FTransform& Other)
{
	*this = *this * Other;
	return *this;
}

FQuat FTransform::TransformRotation(const FQuat& Q) const
{
	// The right operand acts first: Q, then this rotation.
	return Rotation * Q;
}

FQuat FTransform::InverseTransformRotation(const FQuat& Q) const
{
	return Rotation.Inverse() * Q;
}

FTransform FTransform::Inverse() const
{
	const FQuat InverseRotation = Rotation.Inverse();
	const FVector InverseScale = GetSafeScaleReciprocal(Scale3D);
	// The new translation must cancel the old one after the inverse scale and rotation. With no
	// rotation, scale 2 and translation (10, 0, 0) it is (-5, 0, 0), so (1, 0, 0) goes to (12, 0,
	// 0) and back to 6 - 5 = 1.
	return FTransform(InverseRotation, InverseRotation.RotateVector(InverseScale * -Translation), InverseScale);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector InverseScale = GetSafeScaleReciprocal(Other.Scale3D);
	const FQuat InverseRotation = Other.Rotation.Inverse();
	// The offset is turned into Other's axes before it is divided by Other's scale, since that
	// scale lies along those axes. With no rotation, a location of 10 against Other at 4 with
	// scale 2 gives 3, and 3 * 2 + 4 is 10 again.
	return FTransform(InverseRotation * Rotation,
	                  InverseRotation.RotateVector(Translation - Other.Translation) * InverseScale,
	                  Scale3D * InverseScale);
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix Result = FRotationMatrix::Make(Rotation);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		for (int32 Column = 0; Column < 3; ++Column)
		{
			// Scaling a whole row stretches one rotated axis, which amounts to scaling before
			// rotating. Scaling columns would stretch along the outer axes instead.
			Result.M[Row][Column] *= Scale3D[Row];
		}
	}
	Result.SetOrigin(Translation);
	return Result;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	FMatrix Result = FRotationMatrix::Make(Rotation);
	Result.SetOrigin(Translation);
	return Result;
}

FRotator FTransform::Rotator() const
{
	return Rotation.Rotator();
}

void FTransform::SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
{
	Rotation = InRotation;
	Translation = InTranslation;
	Scale3D = InScale3D;
}

void FTransform::SetIdentity()
{
	*this = Identity;
}

FVector FTransform::GetUnitAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X:
		return Rotation.GetAxisX();
	case EAxis::Y:
		return Rotation.GetAxisY();
	case EAxis::Z:
		return Rotation.GetAxisZ();
	case EAxis::None:
		break;
	}
	// EAxis::None ends here, so callers get a zero vector and not a unit one.
	return FVector::ZeroVector;
}

FVector FTransform::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X:
		// The scale keeps its sign, so a mirrored axis points the opposite way from GetUnitAxis.
		return Rotation.GetAxisX() * Scale3D.X;
	case EAxis::Y:
		return Rotation.GetAxisY() * Scale3D.Y;
	case EAxis::Z:
		return Rotation.GetAxisZ() * Scale3D.Z;
	case EAxis::None:
		break;
	}
	return FVector::ZeroVector;
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
	// One tolerance serves rotation, translation and scale, although their units differ.
	return EqualsNoScale(Other, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
}

bool FTransform::EqualsNoScale(const FTransform& Other, float Tolerance) const
{
	return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
}

bool FTransform::ContainsNaN() const
{
	return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN();
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch,
	                       R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}
