#pragma once

#include "Enemies/MeleeEnemy.h"

// The floor's drill: it seeks the player, winds up, charges and strikes with its tip.
class ABP_MeleeEnemy : public AMeleeEnemy
{
	DECLARE_CLASS_BODY(ABP_MeleeEnemy, AMeleeEnemy)

public:
	ABP_MeleeEnemy();
};
