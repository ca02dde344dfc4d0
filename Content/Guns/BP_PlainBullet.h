#pragma once

#include "Guns/ProjectileBulletBase.h"

// The common round: 10 damage a hit, a bullet hole where it ends.
class ABP_PlainBullet : public AProjectileBulletBase
{
	DECLARE_CLASS_BODY(ABP_PlainBullet, AProjectileBulletBase)

public:
	ABP_PlainBullet();
};
