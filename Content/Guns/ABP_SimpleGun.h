#pragma once

#include "Guns/SimpleGunAnimInstance.h"

// The generated guns' animation: a short kick per shot and a one-second reload, both timed to the gun.
class UABP_SimpleGun : public USimpleGunAnimInstance
{
	DECLARE_CLASS_BODY(UABP_SimpleGun, USimpleGunAnimInstance)

public:
	UABP_SimpleGun();
};
