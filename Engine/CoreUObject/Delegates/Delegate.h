/*
 * Pairs a callable with the target that decides whether it may still run. Each bind replaces both
 * parts, so no earlier handler is kept; the Create functions just bind a fresh delegate. IsBound
 * checks the callable and then the target. Execute makes no such check, so ask IsBound first or
 * use ExecuteIfBound.
 */
#pragma once

#include "Delegates/DelegateBinding.h"

template <typename Signature> class TDelegate;

// A single-cast native delegate: one binding, executed only while its object lives.
template <typename ReturnType, typename... ArgTypes> class TDelegate<ReturnType(ArgTypes...)>
{
public:
	using FFunction = std::function<ReturnType(ArgTypes...)>;

	TDelegate() = default;

	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateUObject(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		TDelegate Delegate;
		Delegate.BindUObject(Object, Method, Payload...);
		return Delegate;
	}
	template <typename FunctorType> static TDelegate CreateLambda(FunctorType Functor)
	{
		TDelegate Delegate;
		Delegate.BindLambda(std::move(Functor));
		return Delegate;
	}
	template <typename FunctorType> static TDelegate CreateWeakLambda(const UObject* Object, FunctorType Functor)
	{
		TDelegate Delegate;
		Delegate.BindWeakLambda(Object, std::move(Functor));
		return Delegate;
	}
	template <typename FunctionType, typename... PayloadTypes>
	static TDelegate CreateStatic(FunctionType Function, PayloadTypes... Payload)
	{
		TDelegate Delegate;
		Delegate.BindStatic(Function, Payload...);
		return Delegate;
	}

	// Payload is copied now and passed after the call's own arguments: binding with 7 and
	// executing with 3 calls Method(3, 7).
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	void BindUObject(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		Target = FDelegateTarget::ForObject(Object);
		Function = MakeMemberCall<ReturnType>(Object, Method, Payload...);
	}
	// A raw object's lifetime is not tracked, so IsBound stays true after it dies; its owner must
	// call Unbind first.
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	void BindRaw(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		Target = FDelegateTarget::ForRaw(Object);
		Function = MakeMemberCall<ReturnType>(Object, Method, Payload...);
	}
	template <typename FunctorType> void BindLambda(FunctorType Functor)
	{
		// An empty target always counts as alive.
		Target = FDelegateTarget{};
		Function = std::move(Functor);
	}
	// Object only gates the call; the functor is not given it.
	template <typename FunctorType> void BindWeakLambda(const UObject* Object, FunctorType Functor)
	{
		Target = FDelegateTarget::ForObject(Object);
		Function = std::move(Functor);
	}
	template <typename FunctionType, typename... PayloadTypes>
	void BindStatic(FunctionType InFunction, PayloadTypes... Payload)
	{
		Target = FDelegateTarget{};
		Function = MakeFunctionCall<ReturnType>(InFunction, Payload...);
	}
	void Unbind()
	{
		Target = FDelegateTarget{};
		Function = nullptr;
	}

	bool IsBound() const { return Function && Target.IsAlive(); }
	// Also false once a weakly held object is gone, even if the address matches.
	bool IsBoundToObject(const void* Object) const { return IsBound() && Target.IsBoundTo(Object); }
	UObject* GetUObject() const { return Target.Object.Get(); }

	// An empty Function throws std::bad_function_call, and a dead target goes unnoticed.
	ReturnType Execute(ArgTypes... Arguments) const { return Function(Arguments...); }
	// Limited to void because an unbound delegate would have no value to return.
	bool ExecuteIfBound(ArgTypes... Arguments) const requires std::is_void_v<ReturnType>
	{
		if (!IsBound())
		{
			return false;
		}
		// A copy keeps the binding alive even if the handler rebinds this delegate.
		const FFunction Call = Function;
		Call(Arguments...);
		return true;
	}

private:
	FDelegateTarget Target;
	FFunction Function;
};
