#pragma once

#include "UObject/WeakObjectPtr.h"

#include <functional>
#include <tuple>
#include <type_traits>

// What a native binding is bound to: a weakly held object, a raw object or nothing; and whether it may still run.
struct FDelegateTarget
{
	FWeakObjectPtr Object;
	const void* RawObject = nullptr;
	bool bHasObject = false;

	static FDelegateTarget ForObject(const UObject* InObject)
	{
		return FDelegateTarget{FWeakObjectPtr(InObject), InObject, true};
	}
	static FDelegateTarget ForRaw(const void* InObject) { return FDelegateTarget{FWeakObjectPtr(), InObject, false}; }

	bool IsAlive() const
	{
		UObject* Resolved = nullptr;
		return Resolve(FUObjectArray::Get(), Resolved);
	}
	// Whether the binding may run, and the object it runs on when it has one. Once the slot shows the object still
	// allocated, the object is read through the pointer kept here: its address is known without waiting for the
	// slot, so a walk over many bindings overlaps the two reads.
	bool Resolve(const FUObjectArray& Objects, UObject*& OutObject) const
	{
		OutObject = nullptr;
		if (!bHasObject)
		{
			return true;
		}
		if (!Object.Get(Objects, true))
		{
			return false;
		}
		OutObject = const_cast<UObject*>(static_cast<const UObject*>(RawObject));
		return !OutObject->IsPendingKill();
	}
	bool IsBoundTo(const void* Candidate) const { return Candidate && RawObject == Candidate; }
};

// Calls a member function with the broadcast's arguments followed by the payload given at binding.
template <typename ReturnType, typename ObjectType, typename MethodType, typename... PayloadTypes>
auto MakeMemberCall(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
{
	return [Object, Method, Payload...](auto&&... Arguments) -> ReturnType
	{ return (Object->*Method)(std::forward<decltype(Arguments)>(Arguments)..., Payload...); };
}

template <typename ReturnType, typename FunctionType, typename... PayloadTypes>
auto MakeFunctionCall(FunctionType Function, PayloadTypes... Payload)
{
	return [Function, Payload...](auto&&... Arguments) -> ReturnType
	{ return Function(std::forward<decltype(Arguments)>(Arguments)..., Payload...); };
}
