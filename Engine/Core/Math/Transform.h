/*
 * Carries points, directions and rotations between a local space and its parent. The position
 * functions are the vector functions plus the translation, and the NoScale forms leave out the
 * scale. The inverse functions take the same steps backwards: remove the translation, unrotate,
 * then divide by the scale. Composition follows the forward order, so a chain reads from left to
 * right, from the innermost space to the outermost.
 */
#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Scale, then rotation, then translation. A * B applies A first, then B.
struct FTransform
{
	static const FTransform Identity;

	// The member initialisers make a default transform the identity.
	constexpr FTransform() = default;
	explicit FTransform(const FVector& InTranslation);
	explicit FTransform(const FQuat& InRotation);
	explicit FTransform(const FRotator& InRotation);
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	// A negative determinant becomes a negative X scale.
	explicit FTransform(const FMatrix& Matrix);

	// Composition with each scale applied along its own axes; exact unless Other scales non-uniformly while this
	// rotates, which no single transform can represent.
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other);

	// Positions take the translation and vectors do not, so use TransformPosition for points and
	// TransformVector for offsets and directions. A direction can change length here unless the
	// NoScale form is used.
	FVector TransformPosition(const FVector& V) const;
	FVector TransformPositionNoScale(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector TransformVectorNoScale(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformPositionNoScale(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;
	FVector InverseTransformVectorNoScale(const FVector& V) const;
	// Composes orientations only; neither translation nor scale has an effect.
	FQuat TransformRotation(const FQuat& Q) const;
	FQuat InverseTransformRotation(const FQuat& Q) const;

	// Undoes this transform; exact for uniform scale.
	FTransform Inverse() const;
	// This transform relative to Other: the Relative for which Relative * Other equals this.
	FTransform GetRelativeTransform(const FTransform& Other) const;

	FMatrix ToMatrixWithScale() const;
	// Drops the scale, so its axes are unit length as long as Rotation is.
	FMatrix ToMatrixNoScale() const;

	FVector GetLocation() const { return Translation; }
	FVector GetTranslation() const { return Translation; }
	FQuat GetRotation() const { return Rotation; }
	FRotator Rotator() const;
	FVector GetScale3D() const { return Scale3D; }
	void SetLocation(const FVector& InTranslation) { Translation = InTranslation; }
	void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
	// Stored as given, without normalising, as in SetComponents.
	void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
	void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D);
	void SetIdentity();
	void AddToTranslation(const FVector& Delta) { Translation += Delta; }
	// Repeated products let the quaternion's length drift through rounding, and this brings it
	// back to one.
	void NormalizeRotation() { Rotation.Normalize(); }
	bool IsRotationNormalized() const { return Rotation.IsNormalized(); }

	FVector GetUnitAxis(EAxis::Type Axis) const;
	FVector GetScaledAxis(EAxis::Type Axis) const;
	float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool EqualsNoScale(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	// Zero for components too small to invert, so that a collapsed axis stays collapsed instead of exploding.
	static FVector GetSafeScaleReciprocal(const FVector& Scale, float Tolerance = SMALL_NUMBER);

	// "X,Y,Z|Pitch,Yaw,Roll|ScaleX,ScaleY,ScaleZ".
	FString ToString() const;

private:
	// Meant to be of unit length: the matrix conversions use it as it is.
	FQuat Rotation{0.0f, 0.0f, 0.0f, 1.0f};
	// Added last, in the parent space, so neither the rotation nor the scale of this transform
	// affects it.
	FVector Translation{0.0f, 0.0f, 0.0f};
	// Factors along the local axes, before rotation. They may be negative, which mirrors, or zero,
	// which flattens.
	FVector Scale3D{1.0f, 1.0f, 1.0f};
};

// This translation is a point in Other's space, so it takes Other's scale, rotation and
// translation, while the rotations multiply with the first one applied on the right. A translation
// of (1, 0, 0) under an unrotated Other with scale 2 and translation (0, 0, 5) becomes (2, 0, 5).
inline FTransform FTransform::operator*(const FTransform& Other) const
{
	return FTransform(Other.Rotation * Rotation,
	                  Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation,
	                  Scale3D * Other.Scale3D);
}

inline FVector FTransform::TransformPosition(const FVector& V) const
{
	return TransformVector(V) + Translation;
}

inline FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
	return TransformVectorNoScale(V) + Translation;
}

inline FVector FTransform::TransformVector(const FVector& V) const
{
	// Scaling must come first to act along the local axes. With scale (2, 1, 1) and a yaw of 90,
	// (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0); rotating first would give (0, 1, 0).
	return Rotation.RotateVector(Scale3D * V);
}

inline FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V);
}

inline FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	// The translation was added last, so it is removed first, before unrotating.
	return InverseTransformVector(V - Translation);
}

inline FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
	return InverseTransformVectorNoScale(V - Translation);
}

inline FVector FTransform::InverseTransformVector(const FVector& V) const
{
	// Unrotating before dividing is the true reverse order, so this stays exact for non-uniform
	// scale under rotation, where a transform from Inverse() does not. A component whose scale is
	// too small to invert comes back as zero.
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

inline FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V);
}

inline FVector FTransform::GetSafeScaleReciprocal(const FVector& Scale, float Tolerance)
{
	FVector Reciprocal;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// The sign is kept and the test includes equality, so even a zero Tolerance prevents a
		// division by zero: (2, 0, -4) gives (0.5, 0, -0.25).
		Reciprocal[Index] = FMath::Abs(Scale[Index]) <= Tolerance ? 0.0f : 1.0f / Scale[Index];
	}
	return Reciprocal;
}
