#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(ULevel, "/Script/Engine")

UWorld* ULevel::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}

void ULevel::RemoveActor(AActor* Actor)
{
	Actors.RemoveAll([Actor](const TObjectPtr<AActor>& Entry) { return Entry.Get() == Actor; });
}

TArray<AActor*> ULevel::GetActors() const
{
	TArray<AActor*> Live;
	for (const TObjectPtr<AActor>& Actor : Actors)
	{
		if (Actor)
		{
			Live.Add(Actor.Get());
		}
	}
	return Live;
}

bool ULevel::ContainsActor(const AActor* Actor) const
{
	return Actors.ContainsByPredicate([Actor](const TObjectPtr<AActor>& Entry) { return Entry.Get() == Actor; });
}

void ULevel::CompactActors()
{
	Actors.RemoveAll([](const TObjectPtr<AActor>& Entry) { return !Entry; });
}
