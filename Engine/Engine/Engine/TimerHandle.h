#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

// Names one timer of a timer manager. Every timer gets a fresh value, so a stale handle never reaches a newer timer.
struct FTimerHandle
{
	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	uint32 GetHash() const { return GetTypeHash(Handle); }

private:
	friend class FTimerManager;

	uint64 Handle = 0;
};

inline uint32 GetTypeHash(const FTimerHandle& Handle)
{
	return Handle.GetHash();
}
