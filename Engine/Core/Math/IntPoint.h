/*
 * Pairs two 32-bit integers with component-wise arithmetic, exact comparison, indexing and a hash.
 * The binary operators return new points, and inequality is derived from equality so that the two
 * agree.
 */
#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"

// An integer point or size, such as a screen resolution or a grid cell.
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	// An ordinary value with INDEX_NONE in both components, so a real point with those coordinates
	// compares equal to it.
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	// Explicit, so that a lone integer does not silently become a point.
	constexpr explicit FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}

	FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Truncates towards zero, as integer division does.
	FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	FIntPoint& operator+=(const FIntPoint& Other);
	FIntPoint& operator-=(const FIntPoint& Other);
	FIntPoint& operator*=(int32 Scale);
	FIntPoint& operator/=(int32 Divisor);
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	// Index 0 selects X and every other index selects Y.
	int32& operator[](int32 Index) { return Index == 0 ? X : Y; }
	int32 operator[](int32 Index) const { return Index == 0 ? X : Y; }

	FIntPoint ComponentMin(const FIntPoint& Other) const;
	FIntPoint ComponentMax(const FIntPoint& Other) const;
	int32 GetMax() const;
	int32 GetMin() const;
	int32 Size() const;
	// Computed in 32 bits, so the sum must fit: (30000, 30000) gives 1.8 billion, which does.
	int32 SizeSquared() const { return X * X + Y * Y; }

	FString ToString() const;
};

uint32 GetTypeHash(const FIntPoint& Point);
