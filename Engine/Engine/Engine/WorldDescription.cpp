#include "Engine/WorldDescription.h"

namespace
{
TArray<FWorldDescription::FDescriber>& Describers()
{
	static TArray<FWorldDescription::FDescriber> Registered;
	return Registered;
}
} // namespace

void FWorldDescription::AddDescriber(FDescriber Describer)
{
	Describers().Add(std::move(Describer));
}

FString FWorldDescription::Describe(const UWorld& World)
{
	TArray<FString> Fragments;
	for (const FDescriber& Describer : Describers())
	{
		const FString Fragment = Describer(World);
		if (!Fragment.IsEmpty())
		{
			Fragments.Add(Fragment);
		}
	}
	return FString::Join(Fragments, TEXT(", "));
}
