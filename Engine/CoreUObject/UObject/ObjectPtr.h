#pragma once

#include "UObject/WeakObjectPtr.h"

// A member reference to another object, as a collected engine's object property behaves: it reads null once
// the object is pending kill or freed, so nothing dangles.
template <typename T> class TObjectPtr
{
public:
	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	template <typename U>
	requires std::is_convertible_v<U*, T*> TObjectPtr(U* Object) : Weak(static_cast<T*>(Object)) {}
	template <typename U>
	requires std::is_convertible_v<U*, T*> TObjectPtr(const TObjectPtr<U>& Other) : Weak(Other.Get()) {}

	T* Get() const { return Weak.Get(); }
	operator T*() const { return Get(); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	// Asks for NumBytes of the object's memory without resolving it, as TWeakObjectPtr::Prefetch does.
	void Prefetch(SIZE_T NumBytes) const { Weak.Prefetch(NumBytes); }
	friend bool operator==(const TObjectPtr& Left, const TObjectPtr& Right) { return Left.Get() == Right.Get(); }
	// Exact for any object pointer, so a comparison never has to choose between conversions.
	template <typename U>
	requires std::is_convertible_v<U*, const UObject*>
	friend bool operator==(const TObjectPtr& Left, U* Right) { return Left.Get() == Right; }
	friend bool operator==(const TObjectPtr& Left, std::nullptr_t) { return Left.Get() == nullptr; }

private:
	TWeakObjectPtr<T> Weak;
};

template <typename T> uint32 GetTypeHash(const TObjectPtr<T>& Pointer)
{
	return GetTypeHash(Pointer.Get());
}
