#pragma once

#include "Containers/Array.h"
#include "Delegates/DelegateBinding.h"
#include "Delegates/DelegateHandle.h"
#include "Templates/SharedPointer.h"

template <typename Signature> class TMulticastDelegate;

// A native multicast delegate. A broadcast calls the live bindings from the last bound to the first; bindings
// removed during it are not called, nor are bindings added during it; dead bindings are skipped and compacted
// once no broadcast is running.
template <typename... ArgTypes> class TMulticastDelegate<void(ArgTypes...)>
{
public:
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddUObject(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		return AddBinding(FDelegateTarget::ForObject(Object), MakeMemberCall<void>(Object, Method, Payload...));
	}
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddRaw(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		return AddBinding(FDelegateTarget::ForRaw(Object), MakeMemberCall<void>(Object, Method, Payload...));
	}
	template <typename FunctorType> FDelegateHandle AddLambda(FunctorType Functor)
	{
		return AddBinding(FDelegateTarget{}, std::move(Functor));
	}
	template <typename FunctorType> FDelegateHandle AddWeakLambda(const UObject* Object, FunctorType Functor)
	{
		return AddBinding(FDelegateTarget::ForObject(Object), std::move(Functor));
	}
	template <typename FunctionType, typename... PayloadTypes>
	FDelegateHandle AddStatic(FunctionType Function, PayloadTypes... Payload)
	{
		return AddBinding(FDelegateTarget{}, MakeFunctionCall<void>(Function, Payload...));
	}

	bool Remove(FDelegateHandle Handle)
	{
		return RemoveWhere([Handle](const FBinding& Binding) { return Binding.Handle == Handle; }) > 0;
	}
	int32 RemoveAll(const void* Object)
	{
		return RemoveWhere([Object](const FBinding& Binding) { return Binding.Target.IsBoundTo(Object); });
	}
	void Clear()
	{
		RemoveWhere([](const FBinding&) { return true; });
	}

	bool IsBound() const
	{
		return Bindings.ContainsByPredicate([](const TSharedPtr<FBinding>& Binding) { return Binding->IsCallable(); });
	}
	bool IsBoundToObject(const void* Object) const
	{
		return Bindings.ContainsByPredicate([Object](const TSharedPtr<FBinding>& Binding)
		                                    { return Binding->IsCallable() && Binding->Target.IsBoundTo(Object); });
	}

	void Broadcast(ArgTypes... Arguments) const
	{
		++BroadcastDepth;
		for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
		{
			// A handler may add bindings and so move the array: hold this binding on its own.
			const TSharedPtr<FBinding> Binding = Bindings[Index];
			if (Binding->IsCallable())
			{
				Binding->Function(Arguments...);
			}
		}
		--BroadcastDepth;
		CompactIfIdle();
	}

private:
	struct FBinding
	{
		FDelegateHandle Handle;
		FDelegateTarget Target;
		std::function<void(ArgTypes...)> Function;
		bool bRemoved = false;

		bool IsCallable() const { return !bRemoved && Target.IsAlive(); }
	};

	FDelegateHandle AddBinding(const FDelegateTarget& Target, std::function<void(ArgTypes...)> Function)
	{
		CompactIfIdle();
		const FDelegateHandle Handle = FDelegateHandle::MakeNew();
		Bindings.Add(MakeShared<FBinding>(FBinding{Handle, Target, std::move(Function), false}));
		return Handle;
	}

	template <typename PredicateType> int32 RemoveWhere(PredicateType Predicate)
	{
		int32 Removed = 0;
		for (const TSharedPtr<FBinding>& Binding : Bindings)
		{
			if (!Binding->bRemoved && Predicate(*Binding))
			{
				Binding->bRemoved = true;
				++Removed;
			}
		}
		CompactIfIdle();
		return Removed;
	}

	void CompactIfIdle() const
	{
		if (BroadcastDepth == 0)
		{
			Bindings.RemoveAll([](const TSharedPtr<FBinding>& Binding) { return !Binding->IsCallable(); });
		}
	}

	mutable TArray<TSharedPtr<FBinding>> Bindings;
	mutable int32 BroadcastDepth = 0;
};
