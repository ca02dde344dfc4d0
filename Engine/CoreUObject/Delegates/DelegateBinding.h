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

	bool IsAlive() const { return !bHasObject || Object.IsValid(); }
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
