/*
 * Reduces integers, enums and pointers to 32-bit hashes and mixes two such hashes into one.
 */
#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Order matters: swapping Seed and Value generally changes the result.
inline uint32 HashCombine(uint32 Seed, uint32 Value)
{
	return Seed ^ (Value + 0x9e3779b9u + (Seed << 6) + (Seed >> 2));
}

template <typename T>
requires std::is_integral_v<T> || std::is_enum_v<T> uint32 GetTypeHash(T Value)
{
	const uint64 Wide = static_cast<uint64>(Value);
	// Folds in the upper half: 0x100000002 gives 2 ^ 1 = 3.
	return static_cast<uint32>(Wide ^ (Wide >> 32));
}

template <typename T> uint32 GetTypeHash(T* Pointer)
{
	const uint64 Address = reinterpret_cast<uint64>(Pointer);
	// Shifts out the low four bits, which alignment often leaves zero.
	return static_cast<uint32>((Address >> 4) ^ (Address >> 36));
}

// Adapts the engine's GetTypeHash to the standard containers.
struct FTypeHasher
{
	template <typename T> SIZE_T operator()(const T& Value) const { return GetTypeHash(Value); }
};
