/*
 * Keeps the pairs in an array, in the order their keys were first added, beside a hash index from
 * each key to its position there. Lookups go through the index and iteration through the array, so
 * whatever changes one must update the other. Adding is cheap, while removing a key shifts the
 * later pairs and rebuilds the whole index.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"

#include <unordered_map>

// A map that iterates in insertion order, so that anything walking it plays out the same on every run.
template <typename KeyType, typename ValueType> class TMap
{
public:
	using PairType = TPair<KeyType, ValueType>;

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }

	// Overwrites the value of a key already present, which keeps its place in the order. The
	// returned reference lasts only until pairs are added or removed.
	ValueType& Add(const KeyType& Key, const ValueType& Value = ValueType())
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		// The count before the append is the position the new pair will take, so this must run
		// before Pairs.Add.
		Index.emplace(Key, Pairs.Num());
		return Pairs[Pairs.Add(PairType{Key, Value})].Value;
	}
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		return Add(Key);
	}
	ValueType* Find(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	// The key must be present, because Find's result is dereferenced unchecked; use Find or
	// FindRef when it may be absent.
	ValueType& operator[](const KeyType& Key) { return *Find(Key); }
	const ValueType& operator[](const KeyType& Key) const { return *Find(Key); }
	bool Contains(const KeyType& Key) const { return Index.contains(Key); }

	int32 Remove(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		if (Found == Index.end())
		{
			return 0;
		}
		// Later pairs move down one, so their stored positions go stale: removing A from A, B, C
		// takes B from 1 to 0 and C from 2 to 1.
		Pairs.RemoveAt(Found->second);
		RebuildIndex();
		return 1;
	}
	void Empty()
	{
		Pairs.Empty();
		Index.clear();
	}
	void Reset() { Empty(); }

	void GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const PairType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
	}

	// Values may be changed while iterating, but keys must not, as the index holds its own copies.
	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	void RebuildIndex()
	{
		Index.clear();
		for (int32 PairIndex = 0; PairIndex < Pairs.Num(); ++PairIndex)
		{
			Index.emplace(Pairs[PairIndex].Key, PairIndex);
		}
	}

	struct FKeyEqual
	{
		bool operator()(const KeyType& Left, const KeyType& Right) const { return Left == Right; }
	};

	TArray<PairType> Pairs;
	std::unordered_map<KeyType, int32, FTypeHasher, FKeyEqual> Index;
};
