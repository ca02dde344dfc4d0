#include "UObject/UObjectAllocator.h"

#include <cstdlib>
#include <new>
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
		std::free(Block);
	}
}

void* FUObjectAllocator::Allocate(size_t Size)
{
	if (!IsPooled(Size))
	{
		return AllocateFromHeap(Size);
	}
	const int32 SizeClass = SizeClassOf(Size);
	FFreeSlot* Slot = FreeSlots[SizeClass];
	if (!Slot)
	{
		return Carve(SlotSizeOf(SizeClass));
	}
	FreeSlots[SizeClass] = Slot->Next;
	return Slot;
}

void FUObjectAllocator::Free(void* Memory, size_t Size)
{
	if (!Memory)
	{
		return;
	}
	if (!IsPooled(Size))
	{
		FreeToHeap(Memory, Size);
		return;
	}
	const int32 SizeClass = SizeClassOf(Size);
	FFreeSlot* Slot = static_cast<FFreeSlot*>(Memory);
	Slot->Next = FreeSlots[SizeClass];
	FreeSlots[SizeClass] = Slot;
}

bool FUObjectAllocator::IsPooled(size_t Size)
{
	return bPoolsObjects && Size <= MaxPooledSize;
}

void* FUObjectAllocator::AllocateFromHeap(size_t Size)
{
	return ::operator new(Size, std::align_val_t(LineSize));
}

void FUObjectAllocator::FreeToHeap(void* Memory, size_t Size)
{
	::operator delete(Memory, Size, std::align_val_t(LineSize));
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
	return Slot;
}

void FUObjectAllocator::StartBlock()
{
	// The rest of the last block is left unused: it is smaller than the object asked for.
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
}
