/*
 * Hands out object slots and frees doomed objects. Allocate fills two parallel arrays, one for
 * resolving weak pointers and one for the collector. NotePendingKill merely marks; CollectGarbage
 * later follows outer chains, lists the doomed and then deletes them.
 */
#include "UObject/UObjectArray.h"

#include "UObject/Object.h"

int32 FUObjectArray::Allocate(UObject* Object)
{
	int32 Index = INDEX_NONE;
	if (FreeSlots.IsEmpty())
	{
		Index = Slots.AddDefaulted();
		Lineages.AddDefaulted();
	}
	else
	{
		Index = FreeSlots.Pop();
	}
	const UObject* Outer = Object->GetOuter();
	const int32 OuterIndex = Outer ? Outer->GetUniqueID() : INDEX_NONE;
	// Serials come from one counter for the whole array: if slot 3 held serial 5 and is reused at
	// 9, a weak pointer with (3, 5) no longer matches.
	Slots[Index] = FSlot{Object, NextSerialNumber++};
	// Without an outer this stores INDEX_NONE and serial 0.
	Lineages[Index] = FLineage{OuterIndex, GetSerialNumber(OuterIndex), false};
	++LiveCount;
	return Index;
}

void FUObjectArray::Free(int32 Index)
{
	if (!Slots.IsValidIndex(Index) || !Slots[Index].Object)
	{
		return;
	}
	// Must precede clearing the slot's object, after which NotePendingKill and Free both ignore
	// the index.
	if (Lineages[Index].bPendingKill)
	{
		--PendingKillCount;
	}
	Slots[Index] = FSlot{};
	FreeSlots.Add(Index);
	--LiveCount;
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
	return Slots.IsValidIndex(Index) ? Slots[Index].SerialNumber : 0;
}

void FUObjectArray::NotePendingKill(int32 Index)
{
	if (Slots.IsValidIndex(Index) && Slots[Index].Object && !Lineages[Index].bPendingKill)
	{
		Lineages[Index].bPendingKill = true;
		++PendingKillCount;
	}
}

FUObjectArray::EFate FUObjectArray::ResolveFate(int32 Index, TArray<EFate>& Fates, TArray<int32>& Chain) const
{
	Chain.Reset();
	EFate Fate = EFate::Kept;
	for (int32 Candidate = Index; Candidate != INDEX_NONE;)
	{
		// Reusing known fates means each slot is walked once per collection.
		if (Fates[Candidate] != EFate::Unknown)
		{
			Fate = Fates[Candidate];
			break;
		}
		Chain.Add(Candidate);
		const FLineage& Lineage = Lineages[Candidate];
		if (Lineage.bPendingKill)
		{
			Fate = EFate::Doomed;
			break;
		}
		// An outer whose slot has since been reused ends the chain.
		const bool bOuterLives = Lineage.OuterIndex != INDEX_NONE && Slots[Lineage.OuterIndex].Object &&
		                         Slots[Lineage.OuterIndex].SerialNumber == Lineage.OuterSerialNumber;
		Candidate = bOuterLives ? Lineage.OuterIndex : INDEX_NONE;
	}
	// If component 7 sits in pending-kill actor 3, the chain is {7, 3} and both become Doomed; the
	// actor's own outer is not reached and keeps its separate fate.
	for (const int32 Visited : Chain)
	{
		Fates[Visited] = Fate;
	}
	return Fate;
}

int32 FUObjectArray::CollectGarbage()
{
	if (PendingKillCount == 0)
	{
		return 0;
	}
	// An object dies with its outer, so a destroyed actor takes its components and the objects it made along.
	TArray<EFate> Fates;
	// Zero is EFate::Unknown.
	Fates.SetNumZeroed(Slots.Num());
	TArray<int32> Chain;
	TArray<UObject*> Doomed;
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (Slots[Index].Object && ResolveFate(Index, Fates, Chain) == EFate::Doomed)
		{
			Doomed.Add(Slots[Index].Object);
		}
	}
	FreeObjects(Doomed);
	return Doomed.Num();
}

void FUObjectArray::FreeAll()
{
	TArray<UObject*> Everything;
	for (const FSlot& Slot : Slots)
	{
		if (Slot.Object)
		{
			Everything.Add(Slot.Object);
		}
	}
	FreeObjects(Everything);
}

void FUObjectArray::FreeObjects(const TArray<UObject*>& Doomed)
{
	// Two passes, so that during BeginDestroy the other doomed objects have not yet been deleted
	// by this function.
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		delete Object;
	}
}
