/*
 * Keeps a process-wide map of random streams that the named draws share, so each draw advances the
 * stream for its other users too. The pitch helper bypasses the map and uses the platform's
 * generator.
 */
#include "Framework/RandomUtils.h"

#include "HAL/PlatformRand.h"
#include "KRAGame.h"

#include <unordered_map>

IMPLEMENT_CLASS(URandomUtils, KRAGAME_PACKAGE)

namespace
{
// Node-based, so a stream handed out by reference stays where it is when other names are added.
std::unordered_map<FName, FRandomStream, FTypeHasher>& NamedStreams()
{
	static std::unordered_map<FName, FRandomStream, FTypeHasher> Streams;
	return Streams;
}
} // namespace

FRandomStream& URandomUtils::GetNamedStream(FName StreamName)
{
	auto& Streams = NamedStreams();
	const auto Found = Streams.find(StreamName);
	if (Found != Streams.end())
	{
		return Found->second;
	}
	const int32 Seed = static_cast<int32>(FGuid::NewGuid().A);
	return Streams.emplace(StreamName, FRandomStream(Seed)).first->second;
}

bool URandomUtils::HasNamedStream(FName StreamName)
{
	// Looks the name up without creating its stream, unlike GetNamedStream.
	return NamedStreams().contains(StreamName);
}

float URandomUtils::PlatformRandPitchMultiplier(float Delta)
{
	const float Draw = static_cast<float>(FPlatformRand::Rand()) / static_cast<float>(FPlatformRand::MaxValue);
	// With Delta 0.2 the range is 0.8 to 1.2, and a Draw of 0.5 gives 1.0.
	const float Lowest = 1.0f - Delta;
	return Lowest + Draw * ((1.0f + Delta) - Lowest);
}

int32 URandomUtils::RandomIntegerInRangeFromNamedStream(int32 Min, int32 Max, FName StreamName)
{
	// Both ends are included.
	return GetNamedStream(StreamName).RandRange(Min, Max);
}
