#include "Engine/LevelRegistry.h"

#include "Engine/World.h"

AActor* FLevelBuilder::Place(UClass* Class, const FTransform& Transform)
{
	return World->PlaceActor(Class, Transform, Level);
}

AWorldSettings* FLevelBuilder::GetWorldSettings() const
{
	return World->GetWorldSettings();
}

FLevelRegistry& FLevelRegistry::Get()
{
	static FLevelRegistry Registry;
	return Registry;
}

void FLevelRegistry::Register(const FString& PackagePath, FLevelFactory Factory)
{
	Factories.Add(PackagePath, std::move(Factory));
}

const FLevelRegistry::FLevelFactory* FLevelRegistry::Find(const FString& NameOrPath) const
{
	const FString PackagePath = ResolvePackagePath(NameOrPath);
	return PackagePath.IsEmpty() ? nullptr : Factories.Find(PackagePath);
}

FString FLevelRegistry::ResolvePackagePath(const FString& NameOrPath) const
{
	if (Factories.Contains(NameOrPath))
	{
		return NameOrPath;
	}
	// Package names do not depend on letter case.
	const FString ShortNameSuffix = FString(TEXT("/")) + NameOrPath;
	for (const auto& Entry : Factories)
	{
		if (Entry.Key.Equals(NameOrPath, ESearchCase::IgnoreCase) ||
		    Entry.Key.EndsWith(ShortNameSuffix, ESearchCase::IgnoreCase))
		{
			return Entry.Key;
		}
	}
	return FString();
}
