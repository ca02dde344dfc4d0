#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

class ULevel;
class UWorld;

// What a program reports about a loaded world beyond what the engine knows: a project adds its own describers
// (the floor being played, say), and each contributes a fragment.
class FWorldDescription
{
public:
	using FDescriber = TFunction<FString(const UWorld&)>;

	static void AddDescriber(FDescriber Describer);
	// The fragments of every describer that has something to say, joined by ", ".
	static FString Describe(const UWorld& World);

	// The same for a level streamed into a world.
	using FLevelDescriber = TFunction<FString(const ULevel&)>;
	static void AddLevelDescriber(FLevelDescriber Describer);
	static FString DescribeLevel(const ULevel& Level);
};

struct FWorldDescriberRegistration
{
	explicit FWorldDescriberRegistration(FWorldDescription::FDescriber Describer)
	{
		FWorldDescription::AddDescriber(std::move(Describer));
	}
	explicit FWorldDescriberRegistration(FWorldDescription::FLevelDescriber Describer)
	{
		FWorldDescription::AddLevelDescriber(std::move(Describer));
	}
};
