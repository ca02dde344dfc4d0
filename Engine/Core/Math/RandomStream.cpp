/*
 * Turns one 32-bit seed into repeatable integers, fractions and directions. A draw first steps
 * Seed through MutateSeed and then reads its bits, while InitialSeed holds the value that Reset
 * returns to. Except for GetUnsignedInt, the methods that draw do so through GetFraction, so
 * adding, dropping or reordering a draw changes what later calls return for the same seed.
 */
#include "Math/RandomStream.h"

#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Misc/Guid.h"

#include <bit>

namespace
{
int32 WrapToInt32(uint32 Bits)
{
	return std::bit_cast<int32>(Bits);
}

uint32 AsBits(int32 Value)
{
	return std::bit_cast<uint32>(Value);
}
} // namespace

void FRandomStream::Initialize(int32 InSeed)
{
	InitialSeed = InSeed;
	Seed = InSeed;
}

void FRandomStream::Reset()
{
	Seed = InitialSeed;
}

void FRandomStream::GenerateNewSeed()
{
	Initialize(WrapToInt32(FGuid::NewGuid().A));
}

float FRandomStream::GetFraction()
{
	MutateSeed();
	// The seed's bits become the mantissa below the exponent of 1.0, giving a float in [1, 2): a
	// stepped seed of 0x80000000 gives 1.5, and so 0.5.
	const float OneToTwo = std::bit_cast<float>(0x3F800000u | (AsBits(Seed) >> 9));
	return OneToTwo - 1.0f;
}

uint32 FRandomStream::GetUnsignedInt()
{
	MutateSeed();
	return AsBits(Seed);
}

int32 FRandomStream::RandHelper(int32 A)
{
	return A > 0 ? static_cast<int32>(GetFraction() * static_cast<float>(A)) : 0;
}

int32 FRandomStream::RandRange(int32 Min, int32 Max)
{
	// Unsigned arithmetic wraps where signed overflow would be undefined. From 3 to 7 the range is
	// 5; from the lowest int32 to the highest it wraps to 0, and Min is returned.
	const int32 Range = WrapToInt32(AsBits(Max) - AsBits(Min) + 1u);
	if (Range <= 0)
	{
		return Min;
	}
	const int32 Offset = static_cast<int32>(GetFraction() * static_cast<float>(Range));
	return WrapToInt32(AsBits(Min) + AsBits(Offset));
}

float FRandomStream::FRandRange(float Min, float Max)
{
	return Min + (Max - Min) * GetFraction();
}

FVector FRandomStream::GetUnitVector()
{
	FVector Result;
	float LengthSquared = 0.0f;
	do
	{
		// Separate statements fix the order of the draws, and each rejected try uses up three of
		// them.
		Result.X = FRand() * 2.0f - 1.0f;
		Result.Y = FRand() * 2.0f - 1.0f;
		Result.Z = FRand() * 2.0f - 1.0f;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0f || LengthSquared < KINDA_SMALL_NUMBER);
	return Result.GetUnsafeNormal();
}

FVector FRandomStream::VRand()
{
	return GetUnitVector();
}

FVector FRandomStream::VRandCone(const FVector& Dir, float HalfAngleRad)
{
	const FVector Axis = Dir.GetSafeNormal();
	if (HalfAngleRad <= 0.0f || Axis.IsZero())
	{
		return Axis;
	}
	const float Turn = 2.0f * PI * FRand();
	// Uniform in the cosine of the angle from the axis is uniform over the cap's area.
	const float CosLimit = FMath::Cos(FMath::Min(HalfAngleRad, PI));
	const float CosAngle = 1.0f - FRand() * (1.0f - CosLimit);
	const float SinAngle = FMath::Sqrt(FMath::Max(0.0f, 1.0f - CosAngle * CosAngle));
	// The helper must not be nearly parallel to the axis, or their cross product would vanish and
	// leave no side direction.
	const FVector Helper = FMath::Abs(Axis.Z) < 0.999f ? FVector::UpVector : FVector::ForwardVector;
	const FVector Side = (Helper ^ Axis).GetSafeNormal();
	const FVector Up = Axis ^ Side;
	const FVector Offset = Side * FMath::Cos(Turn) + Up * FMath::Sin(Turn);
	return (Axis * CosAngle + Offset * SinAngle).GetSafeNormal();
}

void FRandomStream::MutateSeed()
{
	Seed = WrapToInt32(AsBits(Seed) * 196314165u + 907633515u);
}
