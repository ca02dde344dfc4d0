#pragma once

#include "Camera/CameraShake.h"

// The jolt of the view when the player is hit; its scale grows with the damage.
class UBP_PlayerHurtShake : public UCameraShake
{
	DECLARE_CLASS_BODY(UBP_PlayerHurtShake, UCameraShake)

public:
	UBP_PlayerHurtShake();
};
