#pragma once

#include "UObject/Object.h"

// The registry side of a native interface: "UDamagingActor" names the class that "IDamagingActor" implements.
class UInterface : public UObject
{
	DECLARE_CLASS_BODY(UInterface, UObject)
};
