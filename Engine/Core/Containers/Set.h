/*
 * Keeps unique elements in an array, in the order they were first added, with a hash index from
 * each element to its position. Contains asks only the index, and iteration walks only the array,
 * so Add, Remove and Empty change both together.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"

#include <initializer_list>
#include <unordered_map>

// A set that iterates in insertion order.
template <typename ElementType> class TSet
{
public:
	TSet() = default;
	// Duplicates collapse onto their first occurrence: 2, 1, 2 becomes 2, 1.
	TSet(std::initializer_list<ElementType> Items)
	{
		for (const ElementType& Item : Items)
		{
			Add(Item);
		}
	}

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.IsEmpty(); }

	void Add(const ElementType& Element, bool* bOutAlreadyInSet = nullptr)
	{
		const bool bAlreadyInSet = Contains(Element);
		if (bOutAlreadyInSet)
		{
			*bOutAlreadyInSet = bAlreadyInSet;
		}
		if (!bAlreadyInSet)
		{
			// The append returns the element's position, which is what the index stores.
			Index.emplace(Element, Elements.Add(Element));
		}
	}
	bool Contains(const ElementType& Element) const { return Index.contains(Element); }
	int32 Remove(const ElementType& Element)
	{
		const auto Found = Index.find(Element);
		if (Found == Index.end())
		{
			return 0;
		}
		// Elements after the gap move down one, so the index is rebuilt from scratch.
		Elements.RemoveAt(Found->second);
		Index.clear();
		for (int32 Position = 0; Position < Elements.Num(); ++Position)
		{
			Index.emplace(Elements[Position], Position);
		}
		return 1;
	}
	void Empty()
	{
		Elements.Empty();
		Index.clear();
	}
	TArray<ElementType> Array() const { return Elements; }

	// Iteration is const only, since changing an element in place would leave its index entry
	// behind.
	auto begin() const { return Elements.begin(); }
	auto end() const { return Elements.end(); }

private:
	struct FElementEqual
	{
		bool operator()(const ElementType& Left, const ElementType& Right) const { return Left == Right; }
	};

	TArray<ElementType> Elements;
	std::unordered_map<ElementType, int32, FTypeHasher, FElementEqual> Index;
};
