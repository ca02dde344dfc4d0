#pragma once

#include "HAL/Platform.h"

struct FPlatformMisc
{
	static constexpr SIZE_T CacheLineSize = 64;

	// Asks for the cache line holding Ptr, without waiting for it.
	static void Prefetch(const void* Ptr) { __builtin_prefetch(Ptr); }
	// Asks for every cache line that NumBytes from Ptr reach into; nothing for a null pointer.
	static void PrefetchBlock(const void* Ptr, SIZE_T NumBytes)
	{
		if (!Ptr)
		{
			return;
		}
		const uintptr_t Start = reinterpret_cast<uintptr_t>(Ptr);
		const uintptr_t End = Start + NumBytes;
		for (uintptr_t Line = Start & ~(CacheLineSize - 1); Line < End; Line += CacheLineSize)
		{
			__builtin_prefetch(reinterpret_cast<const void*>(Line));
		}
	}
};
