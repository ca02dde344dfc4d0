#pragma once

#include "CoreUObject.h"

// How a sound fades with distance; only passed along and recorded here.
class USoundAttenuation : public UObject
{
	DECLARE_CLASS_BODY(USoundAttenuation, UObject)

public:
	USoundAttenuation();
	explicit USoundAttenuation(const FObjectInitializer& Initializer);
};
