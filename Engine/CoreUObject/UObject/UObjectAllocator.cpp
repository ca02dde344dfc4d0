#include "UObject/UObjectAllocator.h"

#include <cstdlib>
#include <new>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

FUObjectAllocator& FUObjectAllocator::Get()
{
	// Never destroyed: objects still alive at exit are freed into it by whatever outlives it.
	static FUObjectAllocator* Instance = new FUObjectAllocator();
	return *Instance;
}

FUObjectAllocator::~FUObjectAllocator()
{
	for (void* Block : Blocks)
	{
		ASAN_UNPOISON_MEMORY_REGION(Block, BlockSize);
		std::free(Block);
	}
}

void* FUObjectAllocator::Allocate(size_t Size)
{
	if (Size > MaxPooledSize)
	{
		return ::operator new(Size);
	}
	const int32 SizeClass = SizeClassOf(Size);
	FFreeSlot* Slot = FreeSlots[SizeClass];
	if (!Slot)
	{
		return Carve(SlotSizeOf(SizeClass));
	}
	ASAN_UNPOISON_MEMORY_REGION(Slot, SlotSizeOf(SizeClass));
	FreeSlots[SizeClass] = Slot->Next;
	return Slot;
}

void FUObjectAllocator::Free(void* Memory, size_t Size)
{
	if (!Memory)
	{
		return;
	}
	if (Size > MaxPooledSize)
	{
		::operator delete(Memory, Size);
		return;
	}
	const int32 SizeClass = SizeClassOf(Size);
	FFreeSlot* Slot = static_cast<FFreeSlot*>(Memory);
	Slot->Next = FreeSlots[SizeClass];
	FreeSlots[SizeClass] = Slot;
	ASAN_POISON_MEMORY_REGION(Slot, SlotSizeOf(SizeClass));
}

int32 FUObjectAllocator::SizeClassOf(size_t Size)
{
	return Size == 0 ? 0 : static_cast<int32>((Size - 1) / LineSize);
}

size_t FUObjectAllocator::SlotSizeOf(int32 SizeClass)
{
	return (static_cast<size_t>(SizeClass) + 1) * LineSize;
}

void* FUObjectAllocator::Carve(size_t SlotSize)
{
	if (static_cast<size_t>(BlockEnd - Cursor) < SlotSize)
	{
		StartBlock();
	}
	std::byte* Slot = Cursor;
	Cursor += SlotSize;
	ASAN_UNPOISON_MEMORY_REGION(Slot, SlotSize);
	return Slot;
}

void FUObjectAllocator::StartBlock()
{
	// The rest of the last block is left unused: it is smaller than the largest pooled object.
	void* Block = std::aligned_alloc(BlockSize, BlockSize);
	if (!Block)
	{
		throw std::bad_alloc();
	}
	// Only a hint: without large pages the block works the same, with more misses of the address cache.
	madvise(Block, BlockSize, MADV_HUGEPAGE);
	Blocks.Add(Block);
	Cursor = static_cast<std::byte*>(Block);
	BlockEnd = Cursor + BlockSize;
	ASAN_POISON_MEMORY_REGION(Block, BlockSize);
}
