#pragma once

#include "Templates/TypeHash.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

// Refers to an object by slot and serial number: it resolves to nothing once the object is freed, and by default
// also once it is pending kill.
struct FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { Reset(Object); }

	void Reset(const UObject* Object = nullptr);
	// Inline: every object reference in the game reads through here.
	UObject* Get(bool bEvenIfPendingKill = false) const { return Get(FUObjectArray::Get(), bEvenIfPendingKill); }
	// For a caller resolving many pointers in a row, with the array fetched once.
	UObject* Get(const FUObjectArray& Objects, bool bEvenIfPendingKill = false) const
	{
		UObject* Object = Objects.GetObject(ObjectIndex, ObjectSerialNumber);
		return Object && (bEvenIfPendingKill || !Object->IsPendingKill()) ? Object : nullptr;
	}
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	// Asks for what resolving the pointer reads first, without waiting for it.
	void Prefetch() const { FUObjectArray::Get().PrefetchSlot(ObjectIndex); }
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
	// Was set to an object that has since been freed or marked pending kill.
	bool IsStale() const { return !IsExplicitlyNull() && !IsValid(); }

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	uint32 GetHash() const
	{
		return HashCombine(static_cast<uint32>(ObjectIndex), static_cast<uint32>(ObjectSerialNumber));
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

inline uint32 GetTypeHash(const FWeakObjectPtr& Pointer)
{
	return Pointer.GetHash();
}

// Keeps the typed pointer beside the weak reference, so that reading it needs no cast and works where T is only
// declared.
template <typename T> class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <typename U>
	requires std::is_convertible_v<U*, T*> TWeakObjectPtr(U* Object) : Weak(Object), Pointer(Object) {}
	template <typename U>
	requires std::is_convertible_v<U*, T*> TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
	    : Weak(Other.GetWeak()), Pointer(Other.Get(true))
	{
	}

	T* Get(bool bEvenIfPendingKill = false) const { return Weak.IsValid(bEvenIfPendingKill) ? Pointer : nullptr; }
	bool IsValid(bool bEvenIfPendingKill = false) const { return Weak.IsValid(bEvenIfPendingKill); }
	bool IsStale() const { return Weak.IsStale(); }
	void Reset()
	{
		Weak.Reset();
		Pointer = nullptr;
	}
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
	bool operator==(const T* Object) const { return Get() == Object; }
	const FWeakObjectPtr& GetWeak() const { return Weak; }
	// Asks for the slot and NumBytes of the object, without resolving: a prefetch never faults, so a stale
	// pointer's memory is asked for harmlessly.
	void Prefetch(SIZE_T NumBytes) const
	{
		Weak.Prefetch();
		FPlatformMisc::PrefetchBlock(Pointer, NumBytes);
	}

private:
	FWeakObjectPtr Weak;
	T* Pointer = nullptr;
};

template <typename T> uint32 GetTypeHash(const TWeakObjectPtr<T>& Pointer)
{
	return Pointer.GetWeak().GetHash();
}

template <typename T> TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
