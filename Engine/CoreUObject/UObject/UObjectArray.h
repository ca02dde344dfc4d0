#pragma once

#include "Containers/Array.h"
#include "HAL/PlatformMisc.h"

class UObject;

// Every live object has a slot here; a slot's serial number changes when it is reused, so weak pointers made
// for an earlier occupant resolve to nothing.
class FUObjectArray
{
public:
	// Inline: every weak pointer and every weak delegate binding resolves through here.
	static FUObjectArray& Get()
	{
		static FUObjectArray Array;
		return Array;
	}
	~FUObjectArray() { FreeAll(); }

	int32 Allocate(UObject* Object);
	void Free(int32 Index);
	// One unsigned comparison rejects both INDEX_NONE and slots past the end.
	UObject* GetObject(int32 Index, int32 SerialNumber) const
	{
		return static_cast<uint32>(Index) < static_cast<uint32>(Slots.Num()) &&
		               Slots[Index].SerialNumber == SerialNumber
		           ? Slots[Index].Object
		           : nullptr;
	}
	int32 GetSerialNumber(int32 Index) const;
	// Asks for the slot's memory ahead of resolving a pointer to it.
	void PrefetchSlot(int32 Index) const
	{
		if (static_cast<uint32>(Index) < static_cast<uint32>(Slots.Num()))
		{
			FPlatformMisc::Prefetch(&Slots[Index]);
		}
	}
	int32 Num() const { return Slots.Num(); }
	UObject* GetObjectAt(int32 Index) const { return Slots[Index].Object; }
	int32 GetLiveCount() const { return LiveCount; }
	int32 GetPendingKillCount() const { return PendingKillCount; }
	void NotePendingKill(int32 Index);

	// Frees every pending-kill object and everything inside it; returns how many objects were freed.
	int32 CollectGarbage();
	// Frees every object: the end of the process or of a test.
	void FreeAll();

private:
	// What resolving a weak pointer reads, four slots to a cache line.
	struct FSlot
	{
		UObject* Object = nullptr;
		int32 SerialNumber = 0;
	};
	// What the collector reads of an object is kept beside its slot, in an array of the same length, so that a
	// collection walks the two arrays instead of every live object's memory.
	struct FLineage
	{
		int32 OuterIndex = INDEX_NONE;
		int32 OuterSerialNumber = 0;
		bool bPendingKill = false;
	};

	enum class EFate : uint8
	{
		Unknown,
		Kept,
		Doomed
	};

	// The slot's fate and that of every outer up its chain whose fate was not yet known.
	EFate ResolveFate(int32 Index, TArray<EFate>& Fates, TArray<int32>& Chain) const;
	void FreeObjects(const TArray<UObject*>& Doomed);

	TArray<FSlot> Slots;
	TArray<FLineage> Lineages;
	TArray<int32> FreeSlots;
	int32 NextSerialNumber = 1;
	int32 LiveCount = 0;
	int32 PendingKillCount = 0;
};
