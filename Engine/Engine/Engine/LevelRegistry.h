#pragma once

#include "CoreUObject.h"

class AActor;
class AWorldSettings;
class ULevel;
class UWorld;

// What a map's factory uses to place its actors, in level order.
class FLevelBuilder
{
public:
	FLevelBuilder(UWorld* InWorld, ULevel* InLevel) : World(InWorld), Level(InLevel) {}

	AActor* Place(UClass* Class, const FTransform& Transform = FTransform::Identity);
	template <typename T> T* Place(const FTransform& Transform = FTransform::Identity)
	{
		return Cast<T>(Place(T::StaticClass(), Transform));
	}
	template <typename T> T* Place(UClass* Class, const FTransform& Transform)
	{
		return Cast<T>(Place(Class, Transform));
	}
	AWorldSettings* GetWorldSettings() const;
	UWorld* GetWorld() const { return World; }
	ULevel* GetLevel() const { return Level; }

private:
	UWorld* World;
	ULevel* Level;
};

// Maps and room levels by package path ("/Game/Levels/MainMenu"): each is a function that places its actors.
class FLevelRegistry
{
public:
	using FLevelFactory = TFunction<void(FLevelBuilder&)>;

	static FLevelRegistry& Get();

	void Register(const FString& PackagePath, FLevelFactory Factory);
	// By full package path, or by the short map name ("MainMenu"); null when unknown.
	const FLevelFactory* Find(const FString& NameOrPath) const;
	// The package path a name or path stands for; empty when unknown.
	FString ResolvePackagePath(const FString& NameOrPath) const;

private:
	TMap<FString, FLevelFactory> Factories;
};

struct FLevelRegistration
{
	FLevelRegistration(const TCHAR* PackagePath, FLevelRegistry::FLevelFactory Factory)
	{
		FLevelRegistry::Get().Register(PackagePath, std::move(Factory));
	}
};
