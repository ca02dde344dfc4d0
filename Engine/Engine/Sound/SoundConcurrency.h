#pragma once

#include "CoreUObject.h"

// Limits on how many sounds of a group play at once; only passed along and recorded here.
class USoundConcurrency : public UObject
{
	DECLARE_CLASS_BODY(USoundConcurrency, UObject)

public:
	USoundConcurrency();
	explicit USoundConcurrency(const FObjectInitializer& Initializer);
};
