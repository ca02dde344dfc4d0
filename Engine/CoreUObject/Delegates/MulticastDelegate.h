#pragma once

#include "Containers/Array.h"
#include "Delegates/DelegateBinding.h"
#include "Delegates/DelegateCall.h"
#include "Delegates/DelegateHandle.h"
#include "Math/MathUtility.h"

template <typename Signature> class TMulticastDelegate;

// A native multicast delegate. A broadcast calls the live bindings from the last bound to the first; bindings
// removed during it are not called, nor are bindings added during it; dead bindings are skipped and compacted
// once no broadcast is running. A handler may destroy the delegate or assign to it, which ends the broadcast.
template <typename... ArgTypes> class TMulticastDelegate<void(ArgTypes...)>
{
public:
	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyBindings(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			EndBroadcasts();
			CopyBindings(Other);
		}
		return *this;
	}
	~TMulticastDelegate() { EndBroadcasts(); }

	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddUObject(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		if constexpr (sizeof...(PayloadTypes) == 0 && !std::is_const_v<ObjectType> &&
		              FCall::template IsObjectMethod<MethodType>)
		{
			return AddBinding(FDelegateTarget::ForObject(Object), FCall::ForObjectMethod(Method));
		}
		else
		{
			return AddBinding(FDelegateTarget::ForObject(Object),
			                  FCall(MakeMemberCall<void>(Object, Method, Payload...)));
		}
	}
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddRaw(ObjectType* Object, MethodType Method, PayloadTypes... Payload)
	{
		return AddBinding(FDelegateTarget::ForRaw(Object), FCall(MakeMemberCall<void>(Object, Method, Payload...)));
	}
	template <typename FunctorType> FDelegateHandle AddLambda(FunctorType Functor)
	{
		return AddBinding(FDelegateTarget{}, FCall(std::move(Functor)));
	}
	template <typename FunctorType> FDelegateHandle AddWeakLambda(const UObject* Object, FunctorType Functor)
	{
		return AddBinding(FDelegateTarget::ForObject(Object), FCall(std::move(Functor)));
	}
	template <typename FunctionType, typename... PayloadTypes>
	FDelegateHandle AddStatic(FunctionType Function, PayloadTypes... Payload)
	{
		return AddBinding(FDelegateTarget{}, FCall(MakeFunctionCall<void>(Function, Payload...)));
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
		return Bindings.ContainsByPredicate([](const FBinding& Binding) { return Binding.IsCallable(); });
	}
	bool IsBoundToObject(const void* Object) const
	{
		return Bindings.ContainsByPredicate([Object](const FBinding& Binding)
		                                    { return Binding.IsCallable() && Binding.Target.IsBoundTo(Object); });
	}

	void Broadcast(ArgTypes... Arguments) const
	{
		if (CallBindings(Arguments...))
		{
			CompactIfIdle();
		}
	}

private:
	using FCall = TDelegateCall<void(ArgTypes...)>;

	struct FBinding
	{
		FDelegateTarget Target;
		FDelegateHandle Handle;
		FCall Call;

		// A removed binding keeps its place until compaction, with a handle that matches nothing and a target
		// that never resolves, so a broadcast needs only the one check of the target.
		bool IsRemoved() const { return !Handle.IsValid(); }
		void MarkRemoved()
		{
			Handle.Reset();
			Target = FDelegateTarget::ForObject(nullptr);
		}
		bool IsCallable() const { return Target.IsAlive(); }
	};

	// One running broadcast, on its caller's stack: the delegate tells it when a handler destroyed the delegate.
	struct FBroadcastScope
	{
		explicit FBroadcastScope(FBroadcastScope*& InActive) : Active(InActive), Outer(InActive) { Active = this; }
		~FBroadcastScope()
		{
			if (!bDelegateDestroyed)
			{
				Active = Outer;
			}
		}
		FBroadcastScope(const FBroadcastScope&) = delete;
		FBroadcastScope& operator=(const FBroadcastScope&) = delete;

		FBroadcastScope*& Active;
		FBroadcastScope* Outer;
		bool bDelegateDestroyed = false;
	};

	// Returns false when a handler destroyed the delegate.
	bool CallBindings(ArgTypes&... Arguments) const
	{
		FBroadcastScope Scope(ActiveScope);
		const FUObjectArray& Objects = FUObjectArray::Get();
		// Bindings stay where they are while a broadcast runs; those added by a handler lie past the start.
		for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
		{
			const FBinding& Binding = Bindings[Index];
			UObject* Object = nullptr;
			if (!Binding.Target.Resolve(Objects, Object)) [[unlikely]]
			{
				bHasDeadBindings = true;
				continue;
			}
			Binding.Call.Call(Object, Arguments...);
			if (Scope.bDelegateDestroyed)
			{
				return false;
			}
		}
		return true;
	}

	FDelegateHandle AddBinding(const FDelegateTarget& Target, FCall&& Call)
	{
		// Bindings whose object died unseen by any broadcast are dropped each time the list doubles.
		if (Bindings.Num() >= NextCompactionNum)
		{
			bHasDeadBindings = true;
		}
		CompactIfIdle();
		const FDelegateHandle Handle = FDelegateHandle::MakeNew();
		Bindings.Add(FBinding{Target, Handle, std::move(Call)});
		return Handle;
	}

	template <typename PredicateType> int32 RemoveWhere(PredicateType Predicate)
	{
		int32 Removed = 0;
		for (FBinding& Binding : Bindings)
		{
			if (!Binding.IsRemoved() && Predicate(Binding))
			{
				Binding.MarkRemoved();
				++Removed;
			}
		}
		bHasDeadBindings = bHasDeadBindings || Removed > 0;
		CompactIfIdle();
		return Removed;
	}

	void CompactIfIdle() const
	{
		if (ActiveScope || !bHasDeadBindings)
		{
			return;
		}
		Bindings.RemoveAll([](const FBinding& Binding) { return !Binding.IsCallable(); });
		bHasDeadBindings = false;
		NextCompactionNum = FMath::Max(2 * Bindings.Num(), MinCompactionNum);
	}

	void CopyBindings(const TMulticastDelegate& Other)
	{
		Bindings = Other.Bindings;
		bHasDeadBindings = Other.bHasDeadBindings;
		NextCompactionNum = Other.NextCompactionNum;
	}

	// The running broadcasts end here: the bindings they walk are about to go.
	void EndBroadcasts()
	{
		for (FBroadcastScope* Scope = ActiveScope; Scope; Scope = Scope->Outer)
		{
			Scope->bDelegateDestroyed = true;
		}
		ActiveScope = nullptr;
	}

	static constexpr int32 MinCompactionNum = 16;

	mutable TArray<FBinding> Bindings;
	mutable FBroadcastScope* ActiveScope = nullptr;
	mutable bool bHasDeadBindings = false;
	mutable int32 NextCompactionNum = MinCompactionNum;
};
