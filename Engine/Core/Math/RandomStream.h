#pragma once

#include "CoreTypes.h"

struct FVector;

// A seeded linear congruential generator. Its sequence is part of the game's data: a seed must give the same draws
// on every machine, so the arithmetic below is exact 32-bit and the fraction is built from bits, not by division.
struct FRandomStream
{
	FRandomStream() = default;
	FRandomStream(int32 InSeed) : InitialSeed(InSeed), Seed(InSeed) {}

	void Initialize(int32 InSeed);
	// Rewinds to the initial seed, so the same draws come again.
	void Reset();
	// Reseeds from a fresh GUID; follows the GUID source's deterministic mode.
	void GenerateNewSeed();

	int32 GetInitialSeed() const { return InitialSeed; }
	int32 GetCurrentSeed() const { return Seed; }

	// In [0, 1), from the top 23 bits of the advanced seed.
	float GetFraction();
	float FRand() { return GetFraction(); }
	uint32 GetUnsignedInt();
	// In [0, A) for A > 0; 0 without a draw otherwise.
	int32 RandHelper(int32 A);
	// In [Min, Max]; Min without a draw when the 32-bit range Max - Min + 1 is not positive.
	int32 RandRange(int32 Min, int32 Max);
	float FRandRange(float Min, float Max);

	// Uniform on the unit sphere, by rejection sampling in the unit cube.
	FVector GetUnitVector();
	FVector VRand();
	// A unit vector uniform over the cap within HalfAngleRad of Dir; Dir itself, normalised, for no angle.
	FVector VRandCone(const FVector& Dir, float HalfAngleRad);

	int32 InitialSeed = 0;
	int32 Seed = 0;

private:
	void MutateSeed();
};
