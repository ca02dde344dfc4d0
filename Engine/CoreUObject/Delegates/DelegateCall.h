#pragma once

#include "Templates/SharedPointer.h"
#include "UObject/Object.h"

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

template <typename Signature> class TDelegateCall;

// The call of one multicast binding, made in a way that survives its handler adding bindings (which moves the list
// holding this call) or destroying the delegate; small, so that a broadcast walks its bindings through one block of
// memory. A method of an object class with the delegate's own signature is called straight through the object the
// binding resolved to. Another small call that copying cannot change (trivially copyable and callable as const:
// lambdas capturing a pointer or two) lives inline and is made from a copy in its invoker. The rest lives on the
// heap and is held for the length of the call.
template <typename... ArgTypes> class TDelegateCall<void(ArgTypes...)>
{
	using FObjectMethod = void (UObject::*)(ArgTypes...);
	using FFunction = std::function<void(ArgTypes...)>;
	using FInvoker = void (*)(const void*, ArgTypes...);

public:
	template <typename MethodType> static constexpr bool IsObjectMethod = requires(MethodType Method)
	{
		requires std::is_member_function_pointer_v<MethodType>;
		static_cast<FObjectMethod>(Method);
	};

	template <typename MethodType> static TDelegateCall ForObjectMethod(MethodType Method)
	{
		TDelegateCall Call;
		Call.Kind = EKind::ObjectMethod;
		const FObjectMethod ObjectMethod = static_cast<FObjectMethod>(Method);
		std::memcpy(Call.Bytes, &ObjectMethod, sizeof(ObjectMethod));
		return Call;
	}

	template <typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TDelegateCall>) explicit TDelegateCall(FunctorType&& Functor)
	{
		using FStored = std::decay_t<FunctorType>;
		if constexpr (FitsInline<FStored>())
		{
			Kind = EKind::Inline;
			const FInvoker Invoker = &InvokeInline<FStored>;
			std::memcpy(Bytes, &Invoker, sizeof(Invoker));
			::new (static_cast<void*>(Bytes + sizeof(FInvoker))) FStored(std::forward<FunctorType>(Functor));
		}
		else
		{
			Kind = EKind::Heap;
			::new (static_cast<void*>(Bytes))
			    TSharedPtr<FFunction>(MakeShared<FFunction>(std::forward<FunctorType>(Functor)));
		}
	}
	TDelegateCall(const TDelegateCall& Other) { CopyFrom(Other); }
	TDelegateCall& operator=(const TDelegateCall& Other)
	{
		if (this != &Other)
		{
			Reset();
			CopyFrom(Other);
		}
		return *this;
	}
	~TDelegateCall() { Reset(); }

	// Object is what the binding resolved to; only an object method uses it.
	void Call(UObject* Object, ArgTypes... Arguments) const
	{
		if (Kind == EKind::ObjectMethod)
		{
			FObjectMethod Method;
			std::memcpy(&Method, Bytes, sizeof(Method));
			(Object->*Method)(std::forward<ArgTypes>(Arguments)...);
		}
		else if (Kind == EKind::Inline)
		{
			FInvoker Invoker;
			std::memcpy(&Invoker, Bytes, sizeof(Invoker));
			Invoker(Bytes + sizeof(FInvoker), std::forward<ArgTypes>(Arguments)...);
		}
		else
		{
			const TSharedPtr<FFunction> Held = GetHeap();
			(*Held)(std::forward<ArgTypes>(Arguments)...);
		}
	}

private:
	enum class EKind : uint8
	{
		ObjectMethod,
		Inline,
		Heap
	};
	static constexpr size_t Size = 3 * sizeof(void*);
	static_assert(sizeof(FObjectMethod) <= Size && sizeof(TSharedPtr<FFunction>) <= Size);

	TDelegateCall() = default;

	template <typename FunctorType> static constexpr bool FitsInline()
	{
		return sizeof(FunctorType) <= Size - sizeof(FInvoker) && alignof(FunctorType) <= alignof(void*) &&
		       std::is_trivially_copyable_v<FunctorType> && std::is_trivially_destructible_v<FunctorType> &&
		       std::is_invocable_v<const FunctorType&, ArgTypes...>;
	}
	// The copy lives in registers once the call is inlined here; the handler cannot pull it from under the call.
	template <typename FunctorType> static void InvokeInline(const void* Stored, ArgTypes... Arguments)
	{
		const FunctorType Copy = *std::launder(static_cast<const FunctorType*>(Stored));
		Copy(std::forward<ArgTypes>(Arguments)...);
	}

	const TSharedPtr<FFunction>& GetHeap() const
	{
		return *std::launder(reinterpret_cast<const TSharedPtr<FFunction>*>(Bytes));
	}
	void CopyFrom(const TDelegateCall& Other)
	{
		Kind = Other.Kind;
		if (Kind == EKind::Heap)
		{
			::new (static_cast<void*>(Bytes)) TSharedPtr<FFunction>(Other.GetHeap());
		}
		else
		{
			std::memcpy(Bytes, Other.Bytes, Size);
		}
	}
	void Reset()
	{
		if (Kind == EKind::Heap)
		{
			std::destroy_at(std::launder(reinterpret_cast<TSharedPtr<FFunction>*>(Bytes)));
		}
	}

	alignas(void*) unsigned char Bytes[Size]{};
	EKind Kind = EKind::ObjectMethod;
};
