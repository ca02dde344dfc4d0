#pragma once

#include "Guns/ExplosiveProjectileBulletBase.h"

// A grenade round: 5 damage on a direct hit, and wherever it ends 10 at the centre of a 2 m blast.
class ABP_ExplosiveBullet : public AExplosiveProjectileBulletBase
{
	DECLARE_CLASS_BODY(ABP_ExplosiveBullet, AExplosiveProjectileBulletBase)

public:
	ABP_ExplosiveBullet();
};
