#pragma once

#include "Guns/GunModifier.h"

// A modifier that only takes part in the draw: the name "Hasty" and a cost of 1 point, with no filter.
class UBP_HastyModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UBP_HastyModifier, UGunModifier)

public:
	UBP_HastyModifier();
};
