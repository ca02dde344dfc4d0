#pragma once

#include "Enemies/LargeEnemy.h"

// The floor's large turret: slow and tough, it fires wide bursts from the three barrels of its arm.
class ABP_LargeEnemy : public ALargeEnemy
{
	DECLARE_CLASS_BODY(ABP_LargeEnemy, ALargeEnemy)

public:
	ABP_LargeEnemy();
};
