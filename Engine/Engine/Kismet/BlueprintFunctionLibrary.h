#pragma once

#include "CoreUObject.h"

// A home for static functions that content calls by name.
class UBlueprintFunctionLibrary : public UObject
{
	DECLARE_CLASS_BODY(UBlueprintFunctionLibrary, UObject)
};
