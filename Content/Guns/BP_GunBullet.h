#pragma once

#include "Guns/GunBulletBase.h"

// A slow round that carries the player's gun and fires plain rounds from it as it flies.
class ABP_GunBullet : public AGunBulletBase
{
	DECLARE_CLASS_BODY(ABP_GunBullet, AGunBulletBase)

public:
	ABP_GunBullet();
};
