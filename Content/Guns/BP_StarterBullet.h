#pragma once

#include "Guns/ProjectileBulletBase.h"

// The starter guns' round: slower and weaker than the common one, and it costs a generated gun nothing.
class ABP_StarterBullet : public AProjectileBulletBase
{
	DECLARE_CLASS_BODY(ABP_StarterBullet, AProjectileBulletBase)

public:
	ABP_StarterBullet();
};
