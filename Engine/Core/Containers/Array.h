/*
 * Wraps a standard vector behind an interface with int32 sizes and indices, where INDEX_NONE
 * stands for "not found". Value searches go through Find and predicate searches through
 * IndexOfByPredicate, and the containment checks and pointer lookups build on those two. Indexed
 * access and removal do no range checks, so callers test with IsValidIndex or IsEmpty first.
 * References, pointers and iterators follow vector's rules and can dangle once the array grows or
 * shrinks.
 */
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// The engine's dynamic array: the members the game uses, on a standard vector.
template <typename T> class TArray
{
public:
	using ElementType = T;

	TArray() = default;
	TArray(std::initializer_list<T> Items) : Items(Items) {}
	TArray(const T* Data, int32 Count) : Items(Data, Data + Count) {}

	int32 Num() const { return static_cast<int32>(Items.size()); }
	bool IsEmpty() const { return Items.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	T* GetData() { return Items.data(); }
	const T* GetData() const { return Items.data(); }

	// A negative Index becomes a huge unsigned one here, so it must lie from 0 to Num() - 1.
	T& operator[](int32 Index) { return Items[static_cast<SIZE_T>(Index)]; }
	const T& operator[](int32 Index) const { return Items[static_cast<SIZE_T>(Index)]; }
	// Counts back from the end: with five elements, Last(1) reads index 5 - 1 - 1 = 3. The array
	// must hold more than IndexFromEnd elements, or the unsigned subtraction wraps.
	T& Last(int32 IndexFromEnd = 0) { return Items[Items.size() - 1 - static_cast<SIZE_T>(IndexFromEnd)]; }
	const T& Last(int32 IndexFromEnd = 0) const { return Items[Items.size() - 1 - static_cast<SIZE_T>(IndexFromEnd)]; }
	T& Top() { return Last(); }

	int32 Add(const T& Item)
	{
		Items.push_back(Item);
		return Num() - 1;
	}
	int32 Add(T&& Item)
	{
		Items.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgTypes> int32 Emplace(ArgTypes&&... Args)
	{
		Items.emplace_back(std::forward<ArgTypes>(Args)...);
		return Num() - 1;
	}
	T& Add_GetRef(const T& Item)
	{
		Items.push_back(Item);
		return Items.back();
	}
	int32 AddDefaulted(int32 Count = 1)
	{
		// Taken before the resize, so it is the index of the first new element: AddDefaulted(2) on
		// three elements returns 3 and fills 3 and 4.
		const int32 First = Num();
		Items.resize(Items.size() + static_cast<SIZE_T>(Count));
		return First;
	}
	int32 AddUnique(const T& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	// Other must be a different array, since vector's insert doesn't accept a source range from
	// within itself.
	void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
	void Insert(const T& Item, int32 Index) { Items.insert(Items.begin() + Index, Item); }
	void Push(const T& Item) { Items.push_back(Item); }
	T Pop()
	{
		// Moved out before pop_back destroys the slot; the array must not be empty.
		T Item = std::move(Items.back());
		Items.pop_back();
		return Item;
	}

	int32 Remove(const T& Item)
	{
		return RemoveAll([&Item](const T& Candidate) { return Candidate == Item; });
	}
	int32 RemoveSingle(const T& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}
	void RemoveAt(int32 Index, int32 Count = 1) { Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
	void RemoveAtSwap(int32 Index)
	{
		// Fills the gap with the last element instead of shifting the rest, so the order changes:
		// removing index 1 from A, B, C, D leaves A, D, C.
		std::swap(Items[static_cast<SIZE_T>(Index)], Items.back());
		Items.pop_back();
	}
	template <typename PredicateType> int32 RemoveAll(PredicateType Predicate)
	{
		// Packs the kept elements at the front in their old order: dropping the even numbers from
		// 1, 2, 3, 4 leaves 1, 3 and returns 2. The count is taken before erase, which invalidates
		// NewEnd.
		const auto NewEnd = std::remove_if(Items.begin(), Items.end(), Predicate);
		const int32 Removed = static_cast<int32>(Items.end() - NewEnd);
		Items.erase(NewEnd, Items.end());
		return Removed;
	}
	void Empty(int32 Slack = 0)
	{
		Items.clear();
		// clear keeps the allocated memory, so this allocates only when Slack exceeds the present
		// capacity.
		Items.reserve(static_cast<SIZE_T>(Slack));
	}
	void Reset() { Items.clear(); }
	void Reserve(int32 Count) { Items.reserve(static_cast<SIZE_T>(Count)); }
	void SetNum(int32 Count) { Items.resize(static_cast<SIZE_T>(Count)); }
	// Only elements added by growth are set to T{}; those already there keep their values.
	void SetNumZeroed(int32 Count) { Items.resize(static_cast<SIZE_T>(Count), T{}); }
	void Init(const T& Item, int32 Count) { Items.assign(static_cast<SIZE_T>(Count), Item); }
	void Swap(int32 First, int32 Second)
	{
		std::swap(Items[static_cast<SIZE_T>(First)], Items[static_cast<SIZE_T>(Second)]);
	}

	int32 Find(const T& Item) const
	{
		const auto Found = std::find(Items.begin(), Items.end(), Item);
		return Found == Items.end() ? INDEX_NONE : static_cast<int32>(Found - Items.begin());
	}
	bool Find(const T& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename PredicateType> int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		const auto Found = std::find_if(Items.begin(), Items.end(), Predicate);
		return Found == Items.end() ? INDEX_NONE : static_cast<int32>(Found - Items.begin());
	}
	template <typename PredicateType> T* FindByPredicate(PredicateType Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index == INDEX_NONE ? nullptr : &Items[static_cast<SIZE_T>(Index)];
	}
	template <typename PredicateType> const T* FindByPredicate(PredicateType Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index == INDEX_NONE ? nullptr : &Items[static_cast<SIZE_T>(Index)];
	}
	template <typename PredicateType> bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}
	template <typename PredicateType> TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		std::copy_if(Items.begin(), Items.end(), std::back_inserter(Result.Items), Predicate);
		return Result;
	}

	void Sort() { std::sort(Items.begin(), Items.end()); }
	// The predicate must be a strict ordering, false for equal elements. Equal elements may change
	// places here, but not in StableSort.
	template <typename PredicateType> void Sort(PredicateType Predicate)
	{
		std::sort(Items.begin(), Items.end(), Predicate);
	}
	void StableSort() { std::stable_sort(Items.begin(), Items.end()); }
	template <typename PredicateType> void StableSort(PredicateType Predicate)
	{
		std::stable_sort(Items.begin(), Items.end(), Predicate);
	}

	bool operator==(const TArray& Other) const { return Items == Other.Items; }

	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::vector<T> Items;
};
