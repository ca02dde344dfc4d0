/*
 * Maps package paths to the functions that build their levels, and lets such a function place
 * actors into one fixed level of one world.
 */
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
	for (const auto& Entry : Factories)
	{
		// The added slash makes the name match whole trailing segments: "MainMenu" finds
		// "/Game/Levels/MainMenu", while "Menu" does not.
		if (Entry.Key.EndsWith(FString(TEXT("/")) + NameOrPath))
		{
			return Entry.Key;
		}
	}
	return FString();
}
