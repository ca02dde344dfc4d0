#include "Math/RandomStream.h"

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

void FRandomStream::MutateSeed()
{
	Seed = WrapToInt32(AsBits(Seed) * 196314165u + 907633515u);
}
