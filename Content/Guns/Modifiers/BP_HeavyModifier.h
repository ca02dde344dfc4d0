#pragma once

#include "Guns/GunModifier.h"

// A modifier that only takes part in the draw: the name "Heavy" and a cost of 2 points, with no filter.
class UBP_HeavyModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UBP_HeavyModifier, UGunModifier)

public:
	UBP_HeavyModifier();
};
