/*
 * Supplies the 3D float vector type and the inline bodies of its smaller operations; longer ones
 * are only declared here. The operators | and ^ carry the dot and cross products, and the named
 * static forms forward to them. Size, Dist and GetUnsafeNormal start from SizeSquared, so code
 * that only compares lengths can skip the root. Arithmetic returns new vectors, while compound
 * assignments, Normalize and InitFromString change the object itself. Some methods test a
 * tolerance, but division, GetUnsafeNormal and the projections onto a normal rely on the caller to
 * pass suitable input.
 */
#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/MathUtility.h"

// These types appear here only as references or return types in declarations, so their definitions
// are not needed. Code that calls Rotation() or ToOrientationQuat() must include the header of the
// returned type.
struct FQuat;
struct FRotator;
struct FVector2D;

// A point or direction in the left-handed, Z-up world: X forward, Y right, Z up, in centimetres.
struct FVector
{
	// The zero defaults make a default-constructed vector equal to the origin, never
	// uninitialised.
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;

	constexpr FVector() = default;
	// Explicit, so that a stray float cannot silently turn into a vector; FVector(2.0f) is (2, 2,
	// 2).
	constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	explicit FVector(const FVector2D& V, float InZ = 0.0f);

	FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Works component by component and is not a dot product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
	FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	// Each component of V must be non-zero for a finite result.
	FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(float Scale) const;
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	// Lets the scalar stand on the left as well, with the same result as V * Scale.
	friend FVector operator*(float Scale, const FVector& V) { return V * Scale; }

	FVector& operator+=(const FVector& V);
	FVector& operator-=(const FVector& V);
	FVector& operator*=(const FVector& V);
	FVector& operator/=(const FVector& V);
	FVector& operator*=(float Scale);
	FVector& operator/=(float Scale);

	// Exact comparison: 0 equals -0, and a vector with a NaN component does not even equal itself.
	// Use Equals for computed values.
	bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool operator!=(const FVector& V) const { return !(*this == V); }

	// Dot product.
	float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	// Cross product.
	FVector operator^(const FVector& V) const;

	float& operator[](int32 Index);
	float operator[](int32 Index) const;

	// The named form avoids a precedence trap: | binds more loosely than comparison, so A | B >
	// 0.0f parses as A | (B > 0.0f) unless the product is parenthesised.
	static float DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static float Dist(const FVector& A, const FVector& B);
	static float Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
	static float DistSquared(const FVector& A, const FVector& B);
	static float Dist2D(const FVector& A, const FVector& B);
	static float DistSquared2D(const FVector& A, const FVector& B);
	// Removes from V its part along the unit PlaneNormal.
	static FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal);

	float Size() const;
	// Enough for comparing lengths without a root, provided that the limit is squared too: a
	// length under 10 means a result under 100.
	float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	float Size2D() const;
	float SizeSquared2D() const { return X * X + Y * Y; }
	float GetMax() const;
	float GetMin() const;
	float GetAbsMax() const;
	float GetAbsMin() const;
	FVector GetAbs() const;
	// Each component's sign, with zero counting as positive.
	FVector GetSignVector() const;
	FVector ComponentMin(const FVector& Other) const;
	FVector ComponentMax(const FVector& Other) const;

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	// Exact test without a tolerance; IsNearlyZero is the one for results of arithmetic.
	bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
	bool IsNormalized() const;
	bool IsUniform(float Tolerance = KINDA_SMALL_NUMBER) const;
	bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	// Normalises in place when the squared size exceeds Tolerance; otherwise leaves the vector and returns false.
	bool Normalize(float Tolerance = SMALL_NUMBER);
	// The zero vector when the squared size is below Tolerance.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
	FVector GetUnsafeNormal() const;
	FVector GetClampedToMaxSize(float MaxSize) const;
	FVector GetClampedToSize(float MinSize, float MaxSize) const;
	FVector BoundToCube(float Radius) const;

	FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const;
	FVector MirrorByVector(const FVector& MirrorNormal) const;
	FVector ProjectOnTo(const FVector& A) const;
	FVector ProjectOnToNormal(const FVector& Normal) const;
	// Angle of the XY projection about Z, in radians.
	float HeadingAngle() const;

	// Yaw and pitch that point the forward axis along this vector; roll is zero.
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;

	FString ToString() const;
	// Reads the "X= Y= Z=" form of ToString; leaves the vector unchanged when a component is missing.
	bool InitFromString(const FString& Text);
};

// Divides once and multiplies three times, so the last bit may differ from a true division per
// component. A zero Scale gives an infinite factor, which turns zero components into NaN.
inline FVector FVector::operator/(float Scale) const
{
	const float InvScale = 1.0f / Scale;
	return FVector(X * InvScale, Y * InvScale, Z * InvScale);
}

inline FVector& FVector::operator+=(const FVector& V)
{
	X += V.X;
	Y += V.Y;
	Z += V.Z;
	return *this;
}

inline FVector& FVector::operator-=(const FVector& V)
{
	X -= V.X;
	Y -= V.Y;
	Z -= V.Z;
	return *this;
}

inline FVector& FVector::operator*=(const FVector& V)
{
	X *= V.X;
	Y *= V.Y;
	Z *= V.Z;
	return *this;
}

inline FVector& FVector::operator/=(const FVector& V)
{
	X /= V.X;
	Y /= V.Y;
	Z /= V.Z;
	return *this;
}

inline FVector& FVector::operator*=(float Scale)
{
	X *= Scale;
	Y *= Scale;
	Z *= Scale;
	return *this;
}

// Takes the same reciprocal route as operator/, so that both forms round alike.
inline FVector& FVector::operator/=(float Scale)
{
	return *this *= 1.0f / Scale;
}

// Order matters, since swapping the operands negates the result. Forward (1, 0, 0) ^ right (0, 1,
// 0) gives up, (0, 0, 1).
inline FVector FVector::operator^(const FVector& V) const
{
	return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
}

// Index 0 is X and 1 is Y; every other value refers to Z.
inline float& FVector::operator[](int32 Index)
{
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

inline float FVector::operator[](int32 Index) const
{
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

inline float FVector::Dist(const FVector& A, const FVector& B)
{
	return FMath::Sqrt(DistSquared(A, B));
}

// The order of the subtraction does not matter, because squaring drops the sign.
inline float FVector::DistSquared(const FVector& A, const FVector& B)
{
	return (B - A).SizeSquared();
}

inline float FVector::Size() const
{
	return FMath::Sqrt(SizeSquared());
}

inline float FVector::GetMax() const
{
	return FMath::Max3(X, Y, Z);
}

inline float FVector::GetMin() const
{
	return FMath::Min3(X, Y, Z);
}

// The largest magnitude, not the largest value: (-5, 2, 3) gives 5 here but 3 from GetMax.
inline float FVector::GetAbsMax() const
{
	return GetAbs().GetMax();
}

inline float FVector::GetAbsMin() const
{
	return GetAbs().GetMin();
}

inline FVector FVector::GetAbs() const
{
	return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z));
}

// Picks per component, so the result may equal neither input: (1, 5, 3) and (4, 2, 3) give (1, 2,
// 3). With ComponentMax it yields the two corners of the box that spans both points.
inline FVector FVector::ComponentMin(const FVector& Other) const
{
	return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
}

inline FVector FVector::ComponentMax(const FVector& Other) const
{
	return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
}

// Tests each component, not the length: with a Tolerance of 1, (1, 1, 1) passes although its
// length is about 1.73. A NaN component fails the test.
inline bool FVector::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
}

// The same per-component test applied to the difference; the bound is inclusive, and NaN on either
// side gives false.
inline bool FVector::Equals(const FVector& V, float Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
}

inline FVector FVector::GetSafeNormal(float Tolerance) const
{
	return FMath::GetSafeNormal(*this, Tolerance);
}

// Tests no threshold, so the vector must be known to be non-zero. For (3, 4, 0) the squared size
// is 25 and the factor 1/5, which gives (0.6, 0.8, 0).
inline FVector FVector::GetUnsafeNormal() const
{
	return *this * FMath::InvSqrt(SizeSquared());
}

inline FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	return FMath::GetClampedToMaxSize(*this, MaxSize);
}

// Normal must have unit length, because its length enters the result twice. (3, 4, 5) on (0, 0, 1)
// gives (0, 0, 5), but on (0, 0, 2) it gives (0, 0, 20).
inline FVector FVector::ProjectOnToNormal(const FVector& Normal) const
{
	return Normal * (*this | Normal);
}

// Subtracting the part along the normal leaves the part in the plane: (3, 4, 5) with normal (0, 0,
// 1) becomes (3, 4, 0).
inline FVector FVector::VectorPlaneProject(const FVector& V, const FVector& PlaneNormal)
{
	return V - V.ProjectOnToNormal(PlaneNormal);
}

uint32 GetTypeHash(const FVector& Vector);
