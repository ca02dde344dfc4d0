#include "UObject/UObjectArray.h"

#include "Containers/Set.h"
#include "UObject/Object.h"

int32 FUObjectArray::Allocate(UObject* Object)
{
	int32 Index = INDEX_NONE;
	if (FreeSlots.IsEmpty())
	{
		Index = Slots.AddDefaulted();
	}
	else
	{
		Index = FreeSlots.Pop();
	}
	Slots[Index] = FSlot{Object, NextSerialNumber++};
	++LiveCount;
	return Index;
}

void FUObjectArray::Free(int32 Index)
{
	if (!Slots.IsValidIndex(Index) || !Slots[Index].Object)
	{
		return;
	}
	if (Slots[Index].Object->IsPendingKill())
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

int32 FUObjectArray::CollectGarbage()
{
	if (PendingKillCount == 0)
	{
		return 0;
	}
	// An object dies with its outer, so a destroyed actor takes its components and the objects it made along.
	TSet<const UObject*> DoomedSet;
	TArray<UObject*> Doomed;
	const auto IsDoomed = [&DoomedSet](const UObject* Object)
	{
		for (const UObject* Candidate = Object; Candidate; Candidate = Candidate->GetOuter())
		{
			if (Candidate->IsPendingKill() || DoomedSet.Contains(Candidate))
			{
				return true;
			}
		}
		return false;
	};
	for (const FSlot& Slot : Slots)
	{
		if (Slot.Object && IsDoomed(Slot.Object))
		{
			DoomedSet.Add(Slot.Object);
			Doomed.Add(Slot.Object);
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
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		delete Object;
	}
}
