#pragma once

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Walks the actors of a class (subclasses included) in the world's shown levels, in level order then list order,
// leaving out actors that are pending kill. The actors are taken when the walk starts, so a walk that spawns or
// destroys actors visits what was there at its start, minus what it destroyed.
template <typename T = AActor> class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* World, UClass* Class = T::StaticClass())
	{
		if (!World)
		{
			return;
		}
		for (const ULevel* Level : World->GetLevels())
		{
			if (!Level || !Level->bIsVisible)
			{
				continue;
			}
			for (AActor* Actor : Level->GetActors())
			{
				if (Actor->IsA(Class))
				{
					Actors.Add(static_cast<T*>(Actor));
				}
			}
		}
		SkipPendingKill();
	}

	explicit operator bool() const { return Index < Actors.Num(); }
	T* operator*() const { return Actors[Index]; }
	T* operator->() const { return Actors[Index]; }
	TActorIterator& operator++()
	{
		++Index;
		SkipPendingKill();
		return *this;
	}

private:
	void SkipPendingKill()
	{
		while (Index < Actors.Num() && !IsValid(Actors[Index]))
		{
			++Index;
		}
	}

	TArray<T*> Actors;
	int32 Index = 0;
};
