#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "HAL/PlatformMisc.h"

#include <algorithm>

IMPLEMENT_CLASS(ULevel, "/Script/Engine")

UWorld* ULevel::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}

void ULevel::AddActor(AActor* Actor)
{
	Actor->LevelOrder = NextOrder++;
	Actors.Add(FEntry{Actor, FWeakObjectPtr(Actor), Actor->LevelOrder});
}

void ULevel::RemoveActor(AActor* Actor)
{
	const int32 Index = FindEntry(Actors, *Actor);
	if (Index != INDEX_NONE)
	{
		NumReleased -= Actors[Index].IsCleared() ? 1 : 0;
		Actors.RemoveAt(Index);
	}
}

void ULevel::ReleaseActor(AActor* Actor)
{
	const int32 Index = FindEntry(Actors, *Actor);
	if (Index != INDEX_NONE && !Actors[Index].IsCleared())
	{
		Actors[Index].Handle.Reset();
		++NumReleased;
	}
}

TArray<AActor*> ULevel::GetActors() const
{
	TArray<AActor*> Live;
	for (const FEntry& Entry : Actors)
	{
		if (AActor* Actor = Entry.Resolve())
		{
			Live.Add(Actor);
		}
	}
	return Live;
}

bool ULevel::ContainsActor(const AActor* Actor) const
{
	if (!Actor)
	{
		return false;
	}
	const int32 Index = FindEntry(Actors, *Actor);
	return Index != INDEX_NONE && Actors[Index].Resolve() == Actor;
}

void ULevel::CompactActors()
{
	if (NumReleased == 0)
	{
		return;
	}
	Actors.RemoveAll([](const FEntry& Entry) { return Entry.IsCleared(); });
	NumReleased = 0;
}

void ULevel::AddTicker(AActor* Actor)
{
	if (Actor->bInTickPass)
	{
		return;
	}
	Actor->bInTickPass = true;
	InsertInOrder(TickPasses[GetTickPass(*Actor)], FEntry{Actor, FWeakObjectPtr(Actor), Actor->LevelOrder});
}

void ULevel::RunTickPass(int32 Pass, float DeltaSeconds, ELevelTick TickType, TArray<AActor*>& OutRefiled)
{
	// Nothing is filed in a pass while the frame's ticks run, so the entries stay put; those that leave are
	// squeezed out in the same walk.
	TArray<FEntry>& Entries = TickPasses[Pass];
	const bool bTicks = Pass < NumTickPasses - 1;
	const bool bPaused = TickType == LEVELTICK_PauseTick;
	const int32 Num = Entries.Num();
	int32 NumKept = 0;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		PrefetchTicksAfter(Entries, Index);
		const FEntry Entry = Entries[Index];
		AActor* Actor = Entry.Resolve();
		if (!Actor || !Actor->HasActorBegunPlay() || Actor->IsActorBeingDestroyed())
		{
			if (Actor)
			{
				Actor->bInTickPass = false;
			}
			continue;
		}
		if (bTicks && (!bPaused || Actor->PrimaryActorTick.bTickEvenWhenPaused))
		{
			Actor->RunTick(DeltaSeconds, TickType);
		}
		// A changed group is noticed once the actor has ticked and takes effect from the next frame.
		if (IsInTickPass(*Actor, Pass))
		{
			Entries[NumKept++] = Entry;
		}
		else
		{
			Actor->bInTickPass = false;
			OutRefiled.Add(Actor);
		}
	}
	Entries.SetNum(NumKept);
}

void ULevel::PrefetchTicksAfter(const TArray<FEntry>& Entries, int32 Index)
{
	// Actors, their components and what those move lie all over memory, and each is found through the one before.
	// Each is asked for a few ticks ahead, and what it leads to two or three ticks later, once it has come in.
	constexpr int32 SecondStepAhead = 1;
	constexpr int32 FirstStepAhead = SecondStepAhead + 2;
	constexpr int32 ComponentAhead = FirstStepAhead + 2;
	constexpr int32 ActorAhead = ComponentAhead + 2;
	// Its object slot and first lines go first: resolving it reads the slot, and every one of its fields that
	// leads on (its class and its first ticking component) lies in its first two lines.
	constexpr int32 ActorLeadAhead = ActorAhead + 3;
	constexpr SIZE_T ActorLeadBytes = 2 * FPlatformMisc::CacheLineSize;
	const int32 Num = Entries.Num();
	if (Index + ActorLeadAhead < Num)
	{
		const FEntry& Lead = Entries[Index + ActorLeadAhead];
		Lead.Handle.Prefetch();
		FPlatformMisc::PrefetchBlock(Lead.Actor, ActorLeadBytes);
	}
	if (const AActor* Actor = Index + ActorAhead < Num ? Entries[Index + ActorAhead].Resolve() : nullptr)
	{
		// Only an actor's own tick reads the rest of it.
		if (Actor->PrimaryActorTick.IsTickFunctionEnabled())
		{
			FPlatformMisc::PrefetchBlock(Actor, Actor->GetClass()->GetStructureSize());
		}
		FPlatformMisc::PrefetchBlock(Actor->FirstTickable, FPlatformMisc::CacheLineSize);
	}
	const auto FirstTickableAt = [&Entries, Num](int32 Ahead) -> const UActorComponent*
	{
		const AActor* Actor = Ahead < Num ? Entries[Ahead].Resolve() : nullptr;
		return Actor ? Actor->FirstTickable : nullptr;
	};
	if (const UActorComponent* Component = FirstTickableAt(Index + ComponentAhead))
	{
		FPlatformMisc::PrefetchBlock(Component, Component->GetClass()->GetStructureSize());
	}
	if (const UActorComponent* Component = FirstTickableAt(Index + FirstStepAhead))
	{
		Component->PrefetchTickData(UActorComponent::ETickFetchStep::First);
	}
	if (const UActorComponent* Component = FirstTickableAt(Index + SecondStepAhead))
	{
		Component->PrefetchTickData(UActorComponent::ETickFetchStep::Second);
	}
}

bool ULevel::IsTickedGroup(int32 Group)
{
	return Group >= TG_PrePhysics && Group <= TG_PostUpdateWork;
}

int32 ULevel::GetTickPass(const AActor& Actor)
{
	const int32 Group = Actor.PrimaryActorTick.TickGroup;
	if (!IsTickedGroup(Group))
	{
		return NumTickPasses - 1;
	}
	// A controller ticks before the pawn it drives.
	return (Group - TG_PrePhysics) * 2 + (Actor.IsA<AController>() ? 0 : 1);
}

bool ULevel::IsInTickPass(const AActor& Actor, int32 Pass)
{
	const int32 Group = Actor.PrimaryActorTick.TickGroup;
	if (Pass == NumTickPasses - 1)
	{
		return !IsTickedGroup(Group);
	}
	return Group == TG_PrePhysics + Pass / 2;
}

namespace
{
template <typename FEntryType> int32 LowerBound(const TArray<FEntryType>& Entries, uint64 Order)
{
	const FEntryType* const Found =
	    std::lower_bound(Entries.GetData(), Entries.GetData() + Entries.Num(), Order,
	                     [](const FEntryType& Entry, uint64 Key) { return Entry.Order < Key; });
	return static_cast<int32>(Found - Entries.GetData());
}
} // namespace

int32 ULevel::FindEntry(const TArray<FEntry>& Entries, const AActor& Actor)
{
	const int32 Index = LowerBound(Entries, Actor.LevelOrder);
	// Orders are counted per level, so an actor of another level may share one.
	return Index < Entries.Num() && Entries[Index].Actor == &Actor ? Index : INDEX_NONE;
}

void ULevel::InsertInOrder(TArray<FEntry>& Entries, const FEntry& Entry)
{
	if (Entries.IsEmpty() || Entries.Last().Order < Entry.Order)
	{
		Entries.Add(Entry);
		return;
	}
	Entries.Insert(Entry, LowerBound(Entries, Entry.Order));
}
