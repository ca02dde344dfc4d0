#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FMatrix;

// A rotation as a unit quaternion with W the scalar part. A * B rotates by B first, then by A.
struct FQuat
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 1.0f;

	static const FQuat Identity;

	constexpr FQuat() = default;
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// Turns by AngleRad about the unit Axis; a positive angle about Z turns X towards Y.
	FQuat(const FVector& Axis, float AngleRad);
	explicit FQuat(const FRotator& Rotator);
	explicit FQuat(const FMatrix& Matrix);

	FQuat operator*(const FQuat& Q) const;
	FQuat& operator*=(const FQuat& Q);
	// Same as RotateVector.
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FQuat operator/(float Scale) const;
	friend FQuat operator*(float Scale, const FQuat& Q) { return Q * Scale; }
	// Dot product.
	float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
	// Exact comparison of components; use Equals to compare rotations.
	bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// From (Roll, Pitch, Yaw) in degrees.
	static FQuat MakeFromEuler(const FVector& Euler);
	// The shortest rotation taking unit vector A onto unit vector B.
	static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
	static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
	static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }
	// Interpolates along the shorter arc and normalises the result.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Alpha);
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Alpha);

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	// The conjugate, which undoes a unit quaternion.
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	// Becomes the identity when the squared size is below Tolerance.
	void Normalize(float Tolerance = SMALL_NUMBER);
	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
	float Size() const;
	float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	bool IsNormalized() const;
	bool IsIdentity(float Tolerance = SMALL_NUMBER) const;
	bool ContainsNaN() const;
	// Tolerance per component; q and -q are the same rotation and compare equal.
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;

	FRotator Rotator() const;
	// (Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	FVector GetAxisX() const;
	FVector GetAxisY() const;
	FVector GetAxisZ() const;
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	// In radians, [0, 2 pi].
	float GetAngle() const;
	FVector GetRotationAxis() const;
	void ToAxisAndAngle(FVector& OutAxis, float& OutAngleRad) const;
	// The angle in radians of the rotation from this to Q, [0, pi].
	float AngularDistance(const FQuat& Q) const;

	FString ToString() const;
};

inline FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
	             W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

inline FQuat& FQuat::operator*=(const FQuat& Q)
{
	*this = *this * Q;
	return *this;
}

inline FVector FQuat::RotateVector(const FVector& V) const
{
	// v' = v + 2w (q x v) + 2 q x (q x v), the expanded form of q v q*.
	const FVector Q(X, Y, Z);
	const FVector T = (Q ^ V) * 2.0f;
	return V + T * W + (Q ^ T);
}

inline FVector FQuat::UnrotateVector(const FVector& V) const
{
	return Inverse().RotateVector(V);
}

inline FQuat FQuat::GetNormalized(float Tolerance) const
{
	const float SquareSum = SizeSquared();
	if (SquareSum < Tolerance)
	{
		return Identity;
	}
	return *this * FMath::InvSqrt(SquareSum);
}

inline void FQuat::Normalize(float Tolerance)
{
	*this = GetNormalized(Tolerance);
}

inline bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	const bool bSameSign = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
	                       FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
	const bool bOppositeSign = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
	                           FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
	return bSameSign || bOppositeSign;
}

inline FVector FQuat::GetAxisX() const
{
	return RotateVector(FVector::ForwardVector);
}

inline FVector FQuat::GetAxisY() const
{
	return RotateVector(FVector::RightVector);
}

inline FVector FQuat::GetAxisZ() const
{
	return RotateVector(FVector::UpVector);
}
