#pragma once

#include "Enemies/RangedEnemy.h"

// The floor's tracked turret: it seeks a line of sight and fires short bursts of plain rounds.
class ABP_RangedEnemy : public ARangedEnemy
{
	DECLARE_CLASS_BODY(ABP_RangedEnemy, ARangedEnemy)

public:
	ABP_RangedEnemy();
};
