#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"

#include <cstddef>

// The memory of objects. A frame reads a few thousand small objects through, so they are kept dense: each takes
// whole cache lines out of large blocks that the system is asked to back with large pages, so that reading them
// takes few address translations and no line holds two objects. Objects made one after another lie side by side,
// and a freed object's lines go to the next object of the same rounded size, the most recently freed first: an
// actor and its components, freed together, are made again together. Objects are made and freed on the game
// thread only.
class FUObjectAllocator
{
public:
	static constexpr size_t LineSize = 64;
	static constexpr size_t BlockSize = size_t(2) << 20;
	// Larger objects are few, and come from the general heap.
	static constexpr size_t MaxPooledSize = size_t(16) << 10;
	// Under the address sanitizer every object comes from the sanitizer's heap, which holds freed memory back and so
	// reports a use after free that pooling would hand straight to the next object.
#if defined(__SANITIZE_ADDRESS__)
	static constexpr bool bPoolsObjects = false;
#else
	static constexpr bool bPoolsObjects = true;
#endif

	static FUObjectAllocator& Get();

	FUObjectAllocator() = default;
	// Frees every block, with whatever is still in them.
	~FUObjectAllocator();
	FUObjectAllocator(const FUObjectAllocator&) = delete;
	FUObjectAllocator& operator=(const FUObjectAllocator&) = delete;

	void* Allocate(size_t Size);
	// Size is the one the memory was allocated with.
	void Free(void* Memory, size_t Size);

private:
	struct FFreeSlot
	{
		FFreeSlot* Next;
	};

	static constexpr int32 NumSizeClasses = static_cast<int32>(MaxPooledSize / LineSize);

	// Whether memory of this size comes from the blocks; the rest is the general heap's.
	static bool IsPooled(size_t Size);
	static void* AllocateFromHeap(size_t Size);
	static void FreeToHeap(void* Memory, size_t Size);
	static int32 SizeClassOf(size_t Size);
	static size_t SlotSizeOf(int32 SizeClass);
	void* Carve(size_t SlotSize);
	void StartBlock();

	TArray<void*> Blocks;
	FFreeSlot* FreeSlots[NumSizeClasses] = {};
	std::byte* Cursor = nullptr;
	std::byte* BlockEnd = nullptr;
};

// A container allocator drawing on the object allocator, for records kept beside objects: they then lie in the same
// dense blocks as the objects they stand for.
template <typename T> class TUObjectMemoryAllocator
{
public:
	using value_type = T;
	static_assert(alignof(T) <= FUObjectAllocator::LineSize);

	TUObjectMemoryAllocator() = default;
	template <typename U> TUObjectMemoryAllocator(const TUObjectMemoryAllocator<U>&) {}

	T* allocate(size_t Count) { return static_cast<T*>(FUObjectAllocator::Get().Allocate(Count * sizeof(T))); }
	void deallocate(T* Memory, size_t Count) { FUObjectAllocator::Get().Free(Memory, Count * sizeof(T)); }

	template <typename U> bool operator==(const TUObjectMemoryAllocator<U>&) const { return true; }
};
