/*
 * Keeps one list of describer callbacks per callback type, and builds a description by asking each
 * in the order it was added and joining the answers.
 */
#include "Engine/WorldDescription.h"

namespace
{
template <typename TDescriber> TArray<TDescriber>& Describers()
{
	// A function-local static is built on first use, so registration objects in other source files
	// can add to it during static initialisation.
	static TArray<TDescriber> Registered;
	return Registered;
}

template <typename TDescriber, typename TSubject> FString DescribeWith(const TSubject& Subject)
{
	TArray<FString> Fragments;
	for (const TDescriber& Describer : Describers<TDescriber>())
	{
		const FString Fragment = Describer(Subject);
		if (!Fragment.IsEmpty())
		{
			Fragments.Add(Fragment);
		}
	}
	return FString::Join(Fragments, TEXT(", "));
}
} // namespace

void FWorldDescription::AddDescriber(FDescriber Describer)
{
	Describers<FDescriber>().Add(std::move(Describer));
}

FString FWorldDescription::Describe(const UWorld& World)
{
	return DescribeWith<FDescriber>(World);
}

void FWorldDescription::AddLevelDescriber(FLevelDescriber Describer)
{
	Describers<FLevelDescriber>().Add(std::move(Describer));
}

FString FWorldDescription::DescribeLevel(const ULevel& Level)
{
	return DescribeWith<FLevelDescriber>(Level);
}
