#pragma once

#include "Guns/GunModifier.h"

// A modifier that only takes part in the draw: the name "Lucky", a cost of 3 points and the "PointMultiplier"
// filter that it shares with the fortunate modifier, so that no gun gets both.
class UBP_LuckyModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UBP_LuckyModifier, UGunModifier)

public:
	UBP_LuckyModifier();
};
