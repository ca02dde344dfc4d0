/*
 * Holds a class pointer and tests it against T on each read, not when it is stored. The accessors,
 * comparisons and hash all go through Get, so a class outside T's hierarchy behaves exactly like
 * null.
 */
#pragma once

#include "UObject/Class.h"

// A class that is T or one of its subclasses; anything else reads as no class.
template <typename T> class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* InClass) : Class(InClass) {}
	template <typename U>
	requires std::is_convertible_v<U*, T*> TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get()) {}

	UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	operator UClass*() const { return Get(); }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	T* GetDefaultObject() const { return Get() ? Get()->template GetDefaultObject<T>() : nullptr; }
	bool operator==(const TSubclassOf& Other) const { return Get() == Other.Get(); }
	bool operator==(const UClass* Other) const { return Get() == Other; }

private:
	UClass* Class = nullptr;
};

template <typename T> uint32 GetTypeHash(const TSubclassOf<T>& Class)
{
	// Hashing the tested class keeps equal wrappers in step: two different unrelated classes both
	// read as null.
	return GetTypeHash(Class.Get());
}
