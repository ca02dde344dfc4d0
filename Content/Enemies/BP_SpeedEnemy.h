#pragma once

#include "Enemies/SpeedEnemy.h"

// The floor's runner: it closes in fast, jumps at the player and bursts when it dies.
class ABP_SpeedEnemy : public ASpeedEnemy
{
	DECLARE_CLASS_BODY(ABP_SpeedEnemy, ASpeedEnemy)

public:
	ABP_SpeedEnemy();
};
