/*
 * Keeps a list of object and method pairs and calls each live one on Broadcast.
 * FDynamicFunctionKey turns a method pointer into a comparable type and bytes, because the
 * std::function that makes the call cannot be compared; removal and lookup match that key plus the
 * weak object. Objects are held weakly, so a dead one is skipped when broadcasting and its binding
 * is dropped at the next AddDynamic.
 */
#pragma once

#include "Containers/Array.h"
#include "Delegates/DelegateBinding.h"

#include <array>
#include <cstring>
#include <typeinfo>

// Identifies a bound member function so that the same (object, function) pair can be found again.
struct FDynamicFunctionKey
{
	const std::type_info* Type = nullptr;
	// Zero-filled so that the tail beyond a smaller method pointer compares equal.
	std::array<unsigned char, 2 * sizeof(void*)> Bytes{};

	template <typename MethodType> static FDynamicFunctionKey Make(MethodType Method)
	{
		static_assert(sizeof(MethodType) <= sizeof(Bytes));
		FDynamicFunctionKey Key;
		Key.Type = &typeid(MethodType);
		std::memcpy(Key.Bytes.data(), &Method, sizeof(MethodType));
		return Key;
	}
	// Both keys must come from Make, as a default key has a null Type.
	bool operator==(const FDynamicFunctionKey& Other) const { return *Type == *Other.Type && Bytes == Other.Bytes; }
};

template <typename Signature> class TDynamicMulticastDelegate;

// A dynamic multicast delegate: bindings are (object, member function) pairs. Adding first drops the bindings
// whose object is gone, then appends (duplicates allowed); a broadcast walks a snapshot from first to last.
template <typename... ArgTypes> class TDynamicMulticastDelegate<void(ArgTypes...)>
{
public:
	template <typename ObjectType, typename MethodClass>
	void AddDynamic(ObjectType* Object, void (MethodClass::*Method)(ArgTypes...))
	{
		static_assert(std::is_convertible_v<ObjectType*, MethodClass*>);
		// Broadcast leaves dead bindings in place, so this keeps the list from growing with them.
		Bindings.RemoveAll([](const FBinding& Binding) { return !Binding.Object.IsValid(); });
		Bindings.Add(MakeBinding(Object, Method));
	}
	template <typename ObjectType, typename MethodClass>
	void AddUniqueDynamic(ObjectType* Object, void (MethodClass::*Method)(ArgTypes...))
	{
		if (!IsAlreadyBound(Object, Method))
		{
			AddDynamic(Object, Method);
		}
	}
	template <typename ObjectType, typename MethodClass>
	void RemoveDynamic(ObjectType* Object, void (MethodClass::*Method)(ArgTypes...))
	{
		const FWeakObjectPtr Weak(Object);
		const FDynamicFunctionKey Key = FDynamicFunctionKey::Make(Method);
		// Removes every duplicate: a pair added twice is gone after one call.
		Bindings.RemoveAll([&](const FBinding& Binding) { return Binding.Object == Weak && Binding.Key == Key; });
	}
	template <typename ObjectType, typename MethodClass>
	bool IsAlreadyBound(ObjectType* Object, void (MethodClass::*Method)(ArgTypes...)) const
	{
		const FWeakObjectPtr Weak(Object);
		const FDynamicFunctionKey Key = FDynamicFunctionKey::Make(Method);
		return Bindings.ContainsByPredicate([&](const FBinding& Binding)
		                                    { return Binding.Object == Weak && Binding.Key == Key; });
	}
	void RemoveAll(const UObject* Object)
	{
		const FWeakObjectPtr Weak(Object);
		Bindings.RemoveAll([&](const FBinding& Binding) { return Binding.Object == Weak; });
	}
	void Clear() { Bindings.Empty(); }
	bool IsBound() const
	{
		return Bindings.ContainsByPredicate([](const FBinding& Binding) { return Binding.Object.IsValid(); });
	}

	void Broadcast(ArgTypes... Arguments) const
	{
		// Handlers may change Bindings during the walk: an added binding first runs in the next
		// broadcast, and a removed one still runs in this one.
		const TArray<FBinding> Snapshot = Bindings;
		for (const FBinding& Binding : Snapshot)
		{
			// Checked at each step, since an earlier handler may have destroyed this object.
			if (Binding.Object.IsValid())
			{
				Binding.Function(Arguments...);
			}
		}
	}

private:
	struct FBinding
	{
		FWeakObjectPtr Object;
		FDynamicFunctionKey Key;
		std::function<void(ArgTypes...)> Function;
	};

	template <typename ObjectType, typename MethodClass>
	static FBinding MakeBinding(ObjectType* Object, void (MethodClass::*Method)(ArgTypes...))
	{
		// Converted to the class that declares the method, which may be a base of ObjectType. The
		// lambda holds this raw pointer, so Function may run only after Object has proved valid.
		MethodClass* Target = Object;
		return FBinding{FWeakObjectPtr(Object), FDynamicFunctionKey::Make(Method),
		                [Target, Method](ArgTypes... Arguments) { (Target->*Method)(Arguments...); }};
	}

	TArray<FBinding> Bindings;
};
