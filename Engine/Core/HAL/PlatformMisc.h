#pragma once

#include "HAL/Platform.h"

struct FPlatformMisc
{
	static constexpr SIZE_T CacheLineSize = 64;

	// Asks for the cache line holding Ptr, without waiting for it.
	static void Prefetch(const void* Ptr) { __builtin_prefetch(Ptr); }
	// Asks for every cache line of NumBytes from Ptr.
	static void PrefetchBlock(const void* Ptr, SIZE_T NumBytes)
	{
		const char* const Bytes = static_cast<const char*>(Ptr);
		for (SIZE_T Offset = 0; Offset < NumBytes; Offset += CacheLineSize)
		{
			__builtin_prefetch(Bytes + Offset);
		}
	}
};
