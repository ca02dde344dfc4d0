#pragma once

#include "Props/BP_Target.h"

// A target whose hitbox is solid: a bullet that hurts it also ends there.
class ABP_SolidTarget : public ABP_Target
{
	DECLARE_CLASS_BODY(ABP_SolidTarget, ABP_Target)

public:
	ABP_SolidTarget();
};
