#pragma once

#include "Framework/DOTDamageType.h"

// Fire: each hit burns on for half a second at 8 damage per second, 4 more damage in all.
class UBP_BurnDamageType : public UDOTDamageType
{
	DECLARE_CLASS_BODY(UBP_BurnDamageType, UDOTDamageType)

public:
	UBP_BurnDamageType();
};
