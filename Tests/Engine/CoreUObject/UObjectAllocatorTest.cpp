/*
 * Checks how the object allocator rounds sizes up to whole lines, where it places objects, how it
 * reuses freed memory and when it starts a new block. The tests that compute exact addresses use
 * an allocator of their own, so that nothing allocated earlier shifts the result. The last two go
 * through object creation, garbage collection and a container allocator instead. Tests that depend
 * on placement use a fixture that skips them when the build does not pool objects.
 */
#include "UObject/UObjectAllocator.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
constexpr size_t Line = FUObjectAllocator::LineSize;

std::uintptr_t AddressOf(const void* Memory)
{
	return reinterpret_cast<std::uintptr_t>(Memory);
}

// Where the memory lies: only a build that pools objects decides it.
class UObjectAllocatorPoolTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		if (!FUObjectAllocator::bPoolsObjects)
		{
			GTEST_SKIP() << "this build takes every object from the sanitizer's heap";
		}
	}
};
} // namespace

TEST(UObjectAllocatorTest, EveryObjectTakesWholeLines)
{
	FUObjectAllocator Allocator;
	// The sizes lie on both sides of the pooling limit, because the alignment has to hold wherever
	// the memory comes from.
	for (const size_t Size : {size_t(1), size_t(656), FUObjectAllocator::MaxPooledSize + 1, size_t(100000)})
	{
		void* Memory = Allocator.Allocate(Size);
		EXPECT_EQ(AddressOf(Memory) % Line, 0u) << Size;
		std::memset(Memory, 0xAB, Size);
		Allocator.Free(Memory, Size);
	}
}

TEST_F(UObjectAllocatorPoolTest, ObjectsMadeInARowLieSideBySideInWholeLines)
{
	FUObjectAllocator Allocator;
	// Lines is Size rounded up to whole lines: with 64-byte lines, 656 bytes make 10.25, so 11.
	const struct
	{
		size_t Size;
		size_t Lines;
	} Cases[] = {{1, 1}, {Line, 1}, {Line + 1, 2}, {656, 11}, {224, 4}, {FUObjectAllocator::MaxPooledSize, 256}};
	// Stays null until the first allocation, whose address may be any aligned one.
	std::byte* Expected = nullptr;
	for (const auto& Case : Cases)
	{
		std::byte* Memory = static_cast<std::byte*>(Allocator.Allocate(Case.Size));
		EXPECT_EQ(AddressOf(Memory) % Line, 0u) << Case.Size;
		if (Expected)
		{
			EXPECT_EQ(Memory, Expected) << Case.Size;
		}
		std::memset(Memory, 0xAB, Case.Size);
		// The next object starts behind the rounded size, not the requested one.
		Expected = Memory + Case.Lines * Line;
	}
	// A larger object comes from elsewhere and leaves the next small one where it would have been.
	void* Large = Allocator.Allocate(FUObjectAllocator::MaxPooledSize + 1);
	EXPECT_NE(Large, Expected);
	EXPECT_EQ(Allocator.Allocate(8), Expected);
	Allocator.Free(Large, FUObjectAllocator::MaxPooledSize + 1);
}

TEST_F(UObjectAllocatorPoolTest, FreedMemoryGoesToTheNextObjectOfTheSameRoundedSizeLatestFirst)
{
	FUObjectAllocator Allocator;
	// With 64-byte lines, 600 and 640 bytes both take ten lines and so share freed memory, while
	// 100 bytes take two.
	void* First = Allocator.Allocate(600);
	void* Second = Allocator.Allocate(640);
	void* Other = Allocator.Allocate(100);
	Allocator.Free(First, 600);
	Allocator.Free(Second, 640);
	Allocator.Free(Other, 100);

	// 577 bytes is the least that needs ten lines. Second was freed last and so comes back first.
	EXPECT_EQ(Allocator.Allocate(577), Second);
	EXPECT_EQ(Allocator.Allocate(640), First);
	// 700 bytes need eleven lines, so neither freed slot of ten may be handed out.
	void* Fresh = Allocator.Allocate(700);
	EXPECT_NE(Fresh, First);
	EXPECT_NE(Fresh, Second);
	EXPECT_EQ(Allocator.Allocate(65), Other);
}

TEST_F(UObjectAllocatorPoolTest, AFullBlockIsFollowedByAnotherOnItsOwnBoundary)
{
	FUObjectAllocator Allocator;
	constexpr size_t Size = 1000;
	// 1000 bytes round up to 16 lines, which is the distance between neighbouring slots.
	constexpr size_t SlotSize = 16 * Line;
	const size_t PerBlock = FUObjectAllocator::BlockSize / SlotSize;
	std::set<std::uintptr_t> Seen;
	std::uintptr_t BlockStart = AddressOf(Allocator.Allocate(Size));
	Seen.insert(BlockStart);
	EXPECT_EQ(BlockStart % FUObjectAllocator::BlockSize, 0u);
	for (size_t Index = 1; Index < PerBlock; ++Index)
	{
		const std::uintptr_t Address = AddressOf(Allocator.Allocate(Size));
		EXPECT_EQ(Address, BlockStart + Index * SlotSize);
		Seen.insert(Address);
	}
	// PerBlock slots are taken by now, so this allocation cannot fit in the first block.
	const std::uintptr_t NextBlock = AddressOf(Allocator.Allocate(Size));
	EXPECT_EQ(NextBlock % FUObjectAllocator::BlockSize, 0u);
	EXPECT_FALSE(Seen.contains(NextBlock));
}

TEST_F(UObjectAllocatorPoolTest, ACollectedObjectsMemoryGoesToTheNextObjectOfItsClass)
{
	// Clears garbage left from before, so that the count of 2 below means the listener and its
	// part.
	CollectGarbage();
	UTestListener* Listener = NewListener(TEXT("FirstListener"));
	ASSERT_NE((sizeof(UTestListener) - 1) / Line, (sizeof(UObject) - 1) / Line)
	    << "a listener takes more lines than a bare object, so freeing it by the wrong size would show";
	EXPECT_EQ(AddressOf(Listener) % Line, 0u);
	// Kept as a set because it does not matter which of the two new objects lands on which old
	// address.
	const std::set<const void*> Freed = {Listener, Listener->Part};
	Listener->MarkPendingKill();
	EXPECT_EQ(CollectGarbage(), 2);

	UTestListener* Next = NewListener(TEXT("NextListener"));
	const std::set<const void*> Made = {Next, Next->Part};
	EXPECT_EQ(Made, Freed);
}

TEST_F(UObjectAllocatorPoolTest, AContainersRecordsComeFromTheObjectBlocks)
{
	struct FRecord
	{
		std::byte Bytes[200];
	};
	TUObjectMemoryAllocator<FRecord> Records;
	FRecord* Record = Records.allocate(1);
	EXPECT_EQ(AddressOf(Record) % Line, 0u);
	Records.deallocate(Record, 1);
	// Asking for the same size straight after the release returns the latest freed slot, which
	// shows that both use one pool.
	EXPECT_EQ(FUObjectAllocator::Get().Allocate(sizeof(FRecord)), Record) << "its memory went back to the objects'";
	FUObjectAllocator::Get().Free(Record, sizeof(FRecord));
}
