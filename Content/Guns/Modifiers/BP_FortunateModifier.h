#pragma once

#include "Guns/GunModifier.h"

// A modifier that only takes part in the draw: the name "Fortunate", a cost of 4 points and the "PointMultiplier"
// filter that it shares with the lucky modifier.
class UBP_FortunateModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UBP_FortunateModifier, UGunModifier)

public:
	UBP_FortunateModifier();
};
