#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <type_traits>

struct FQuat;
struct FRotator;
struct FVector;
struct FVector2D;

// Rotations have their own blends, which a straight lerp of their components would get wrong.
template <typename T>
concept CLinearlyBlended = !std::is_same_v<T, FRotator> && !std::is_same_v<T, FQuat>;

// Scalar maths and the unseeded random draws, in single precision as the game computes them.
struct FMath
{
	template <typename T> static constexpr T Min(const T A, const T B) { return A <= B ? A : B; }
	template <typename T> static constexpr T Max(const T A, const T B) { return A >= B ? A : B; }
	template <typename T> static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template <typename T> static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	template <typename T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}
	template <typename T> static constexpr T Abs(const T A) { return A >= T(0) ? A : -A; }
	template <typename T> static constexpr T Sign(const T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }
	template <typename T> static constexpr T Square(const T A) { return A * A; }
	template <typename T> static constexpr T Cube(const T A) { return A * A * A; }
	template <CLinearlyBlended T, typename U> static T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return static_cast<T>(A + Alpha * (B - A));
	}
	// Each axis turns the short way.
	static FRotator Lerp(const FRotator& A, const FRotator& B, float Alpha);
	// Spherical, the short way, normalised.
	static FQuat Lerp(const FQuat& A, const FQuat& B, float Alpha);
	// Zero counts as a power of two, as the bit test says.
	template <typename T> static constexpr bool IsPowerOfTwo(const T Value) { return (Value & (Value - 1)) == T(0); }

	static float Sqrt(float Value);
	static float InvSqrt(float Value);
	// The vector types share these: the unit vector, or zero when the squared size is below Tolerance.
	template <typename TVector> static TVector GetSafeNormal(const TVector& V, float Tolerance);
	// V scaled down to MaxSize when longer; zero when MaxSize is about nothing.
	template <typename TVector> static TVector GetClampedToMaxSize(const TVector& V, float MaxSize);
	static float Sin(float Value);
	static float Cos(float Value);
	static float Tan(float Value);
	// The inverse sine and cosine clamp their input, since rounding pushes dot products just past one.
	static float Asin(float Value);
	static float Acos(float Value);
	static float Atan(float Value);
	static float Atan2(float Y, float X);
	static void SinCos(float* OutSin, float* OutCos, float Value);
	static float Exp(float Value);
	static float Loge(float Value);
	static float Pow(float Base, float Exponent);
	// Zero when the divisor is too small to divide by.
	static float Fmod(float X, float Y);
	static bool IsNaN(float Value);
	static bool IsFinite(float Value);

	// Float to integer conversions saturate, and NaN gives zero, so that no input is undefined behaviour.
	static int32 TruncToInt(float Value);
	static int32 FloorToInt(float Value);
	static int32 CeilToInt(float Value);
	// Half rounds up: floor(Value + 0.5).
	static int32 RoundToInt(float Value);
	static float TruncToFloat(float Value);
	static float FloorToFloat(float Value);
	static float CeilToFloat(float Value);
	static float RoundToFloat(float Value);
	// Value - floor(Value), so negative values give [0, 1) too.
	static float Frac(float Value);
	// Value - trunc(Value), carrying the sign of Value.
	static float Fractional(float Value);

	static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER);
	static bool IsNearlyZero(float Value, float Tolerance = SMALL_NUMBER);
	static float SmoothStep(float A, float B, float X);

	static float DegreesToRadians(float Degrees);
	static float RadiansToDegrees(float Radians);
	// Into [-180, 180].
	static float UnwindDegrees(float Degrees);
	static float UnwindRadians(float Radians);
	// Keeps AngleDegrees within the arc from MinAngleDegrees clockwise to MaxAngleDegrees, snapping to its nearer end.
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);
	// The shortest signed turn from A1 to A2.
	static float FindDeltaAngleDegrees(float A1Degrees, float A2Degrees);
	static float FindDeltaAngleRadians(float A1Radians, float A2Radians);
	// Current turned towards Desired the short way round by at most |DeltaRate| degrees, in [0, 360).
	static float FixedTurn(float InCurrent, float InDesired, float InDeltaRate);
	// The distance from the point to the line through Origin along Direction.
	static float PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin);

	// Moves Current towards Target by a share of the remaining distance, which is a frame-rate dependent ease-out.
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime,
	                                  float InterpSpeed);

	static float GetRangePct(float MinValue, float MaxValue, float Value);
	static float GetRangePct(const FVector2D& Range, float Value);
	static float GetRangeValue(const FVector2D& Range, float Pct);
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	// The unseeded draws all come from the platform rand, so seeding it replays them.
	static int32 Rand();
	static void RandInit(int32 Seed);
	// [0, 1).
	static float FRand();
	// [0, A), or 0 when A is not positive.
	static int32 RandHelper(int32 A);
	// [MinValue, MaxValue], with the range computed in wrapping 32-bit arithmetic: a range wider than int32 gives
	// MinValue.
	static int32 RandRange(int32 MinValue, int32 MaxValue);
	static float RandRange(float MinValue, float MaxValue);
	static float FRandRange(float MinValue, float MaxValue);
	static bool RandBool();
	// A uniformly distributed unit vector.
	static FVector VRand();
	// A unit vector uniformly distributed over the cap of directions within ConeHalfAngleRad of Dir.
	static FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad);
	// The same over an elliptical cone, with the horizontal half angle towards Dir's right and the vertical one up.
	static FVector VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad);

	// A separate seeded generator in [0, 1) that does not disturb the platform rand.
	static void SRandInit(int32 Seed);
	static float SRand();
	static int32 GetRandSeed();
};

inline float FMath::Sqrt(float Value)
{
	return std::sqrt(Value);
}

inline float FMath::InvSqrt(float Value)
{
	return 1.0f / std::sqrt(Value);
}

template <typename TVector> TVector FMath::GetSafeNormal(const TVector& V, float Tolerance)
{
	const float SquareSum = V.SizeSquared();
	if (SquareSum == 1.0f)
	{
		return V;
	}
	if (SquareSum < Tolerance)
	{
		return TVector::ZeroVector;
	}
	return V * InvSqrt(SquareSum);
}

template <typename TVector> TVector FMath::GetClampedToMaxSize(const TVector& V, float MaxSize)
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return TVector::ZeroVector;
	}
	const float SquaredSize = V.SizeSquared();
	if (SquaredSize <= Square(MaxSize))
	{
		return V;
	}
	return V * (MaxSize * InvSqrt(SquaredSize));
}
