#pragma once

#include "Camera/CameraShake.h"

// The short kick of the view that every shot of a player's gun gives.
class UBP_GunFireShake : public UCameraShake
{
	DECLARE_CLASS_BODY(UBP_GunFireShake, UCameraShake)

public:
	UBP_GunFireShake();
};
