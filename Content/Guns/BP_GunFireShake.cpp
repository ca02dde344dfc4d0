/*
 * Sets a 0.15 s shake: 0.02 s blending in, 0.08 s blending out, 0.05 s between.
 */
#include "Guns/BP_GunFireShake.h"

IMPLEMENT_CONTENT_CLASS(UBP_GunFireShake, "/Game/Guns/BP_GunFireShake", "BP_GunFireShake_C")

UBP_GunFireShake::UBP_GunFireShake()
{
	OscillationDuration = 0.15f;
	OscillationBlendInTime = 0.02f;
	OscillationBlendOutTime = 0.08f;
}
