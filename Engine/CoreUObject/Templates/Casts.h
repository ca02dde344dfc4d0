#pragma once

#include "Misc/AssertionMacros.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

namespace CastsPrivate
{
// A class that declares its own class body has a class object of its own, which every object of it or of a
// subclass is made with: a walk up the object's class answers the cast.
template <typename To, typename From>
concept CReflectedCast = std::is_base_of_v<UObject, std::remove_cv_t<From>> && requires
{
	typename std::remove_cv_t<To>::ThisClass;
} && std::is_same_v<typename std::remove_cv_t<To>::ThisClass, std::remove_cv_t<To>>;
} // namespace CastsPrivate

// Casts between object classes and to native interfaces; null for a missing object or a wrong type.
template <typename To, typename From> To* Cast(From* Object)
{
	if constexpr (CastsPrivate::CReflectedCast<To, From>)
	{
		using FObject = std::conditional_t<std::is_const_v<From>, const UObject, UObject>;
		FObject* Base = Object;
		return Base && Base->template IsA<std::remove_cv_t<To>>() ? static_cast<To*>(Base) : nullptr;
	}
	else
	{
		return dynamic_cast<To*>(Object);
	}
}

template <typename To, typename From> To* Cast(const TObjectPtr<From>& Object)
{
	return Cast<To>(Object.Get());
}

template <typename To, typename From> To* Cast(const TWeakObjectPtr<From>& Object)
{
	return Cast<To>(Object.Get());
}

template <typename To, typename From> To* CastChecked(From* Object)
{
	To* Result = Cast<To>(Object);
	check(Result);
	return Result;
}
