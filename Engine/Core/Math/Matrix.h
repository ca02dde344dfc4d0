#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Vector.h"

struct FQuat;
struct FRotator;

// A 4x4 matrix for row vectors: v' = v * M, so that in A * B, A acts first. Rows 0-2 are the transformed axes and
// row 3 the origin.
struct FMatrix
{
	float M[4][4];

	static const FMatrix Identity;

	constexpr FMatrix()
	    : M{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}
	{
	}
	// Rows from the axes and the origin, with the last column (0, 0, 0, 1).
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);

	FMatrix operator*(const FMatrix& Other) const;
	FMatrix& operator*=(const FMatrix& Other);
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix operator*(float Scale) const;
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

	FVector TransformPosition(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	FMatrix GetTransposed() const;
	float Determinant() const;
	// The identity for a singular matrix, which has no inverse.
	FMatrix Inverse() const;

	FVector GetScaledAxis(EAxis::Type Axis) const;
	void GetScaledAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const;
	FVector GetUnitAxis(EAxis::Type Axis) const;
	void GetUnitAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const;
	void SetAxis(int32 Index, const FVector& Axis);
	void SetAxes(const FVector& InX, const FVector& InY, const FVector& InZ);
	FVector GetColumn(int32 Index) const;
	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	void SetOrigin(const FVector& Origin);
	FMatrix RemoveTranslation() const;
	FMatrix ConcatTranslation(const FVector& Translation) const;

	// The length of each axis row.
	FVector GetScaleVector(float Tolerance = SMALL_NUMBER) const;
	// Normalises the axis rows; rows shorter than Tolerance are left alone.
	void RemoveScaling(float Tolerance = SMALL_NUMBER);
	FMatrix GetMatrixWithoutScale(float Tolerance = SMALL_NUMBER) const;
	float GetMaximumAxisScale() const;
	bool ContainsNaN() const;

	FRotator Rotator() const;
	// The rotation of the axis rows, with any scale removed first.
	FQuat ToQuat() const;

	FString ToString() const;
};
