/*
 * Declares the 2D float vector, with short arithmetic inline and the rest defined in the source
 * file. It follows the conventions of the 3D vector: | is the dot product and ^ the cross product,
 * which in a plane is a single number. Methods return new values, except for the compound
 * assignments, Normalize and InitFromString, which change the object.
 */
#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"

// Used only by reference in the converting constructors, so the full types are not needed here.
struct FIntPoint;
struct FVector;

// A point or direction in a plane, such as the screen or the XY ground plane.
struct FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;
	// Explicit, so that a float is not taken for a vector by accident; it fills both axes with the
	// same value.
	constexpr explicit FVector2D(float InF) : X(InF), Y(InF) {}
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	explicit FVector2D(const FIntPoint& Point);
	// Drops Z.
	explicit FVector2D(const FVector& V);

	FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	// Multiplies per component; use | for the dot product.
	FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	FVector2D operator+(float Bias) const { return FVector2D(X + Bias, Y + Bias); }
	FVector2D operator-(float Bias) const { return FVector2D(X - Bias, Y - Bias); }
	FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FVector2D operator/(float Scale) const;
	FVector2D operator-() const { return FVector2D(-X, -Y); }
	friend FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

	FVector2D& operator+=(const FVector2D& V);
	FVector2D& operator-=(const FVector2D& V);
	FVector2D& operator*=(const FVector2D& V);
	FVector2D& operator/=(const FVector2D& V);
	FVector2D& operator*=(float Scale);
	FVector2D& operator/=(float Scale);

	// Exact comparison, with no allowance for rounding; Equals takes a tolerance.
	bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	bool operator!=(const FVector2D& V) const { return !(*this == V); }

	// Dot product.
	float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// The Z of the 3D cross product: positive when V lies counter-clockwise of this vector.
	float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

	float& operator[](int32 Index);
	float operator[](int32 Index) const;

	// Safer than | inside larger expressions, where comparison and addition bind more tightly than
	// the operator.
	static float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	// Swapping A and B flips the sign: (1, 0) and (0, 1) give 1, the reverse gives -1.
	static float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static float Distance(const FVector2D& A, const FVector2D& B);
	static float DistSquared(const FVector2D& A, const FVector2D& B);
	static FVector2D Max(const FVector2D& A, const FVector2D& B);
	static FVector2D Min(const FVector2D& A, const FVector2D& B);

	float Size() const;
	// Compare this with a squared limit to avoid the root in Size.
	float SizeSquared() const { return X * X + Y * Y; }
	float GetMax() const;
	float GetMin() const;
	float GetAbsMax() const;
	FVector2D GetAbs() const;
	FVector2D GetSignVector() const;

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	bool IsZero() const { return X == 0.0f && Y == 0.0f; }
	bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	// Unlike the 3D version it returns nothing, so a caller that must detect a too-short vector
	// has to check for zero afterwards.
	void Normalize(float Tolerance = SMALL_NUMBER);
	// The zero vector when the squared size is below Tolerance.
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	FVector2D GetClampedToMaxSize(float MaxSize) const;
	FVector2D ClampAxes(float MinAxisValue, float MaxAxisValue) const;
	// Counter-clockwise by AngleDeg, so that +90 turns X into Y.
	FVector2D GetRotated(float AngleDeg) const;

	FString ToString() const;
	// Needs both the "X=" and "Y=" parts; otherwise it returns false and leaves the vector as it
	// was.
	bool InitFromString(const FString& Text);
};

uint32 GetTypeHash(const FVector2D& Vector);
