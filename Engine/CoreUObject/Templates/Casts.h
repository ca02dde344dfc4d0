#pragma once

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectPtr.h"

// Casts between object classes and to native interfaces; null for a missing object or a wrong type.
template <typename To, typename From> To* Cast(From* Object)
{
	return dynamic_cast<To*>(Object);
}

template <typename To, typename From> To* Cast(const TObjectPtr<From>& Object)
{
	return dynamic_cast<To*>(Object.Get());
}

template <typename To, typename From> To* Cast(const TWeakObjectPtr<From>& Object)
{
	return dynamic_cast<To*>(Object.Get());
}

template <typename To, typename From> To* CastChecked(From* Object)
{
	To* Result = dynamic_cast<To*>(Object);
	check(Result);
	return Result;
}
