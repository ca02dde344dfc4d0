#pragma once

#include "Enemies/TankEnemy.h"

// A tracked box that drives to the player again and again.
class ABP_TankEnemy : public ATankEnemy
{
	DECLARE_CLASS_BODY(ABP_TankEnemy, ATankEnemy)

public:
	ABP_TankEnemy();
};
