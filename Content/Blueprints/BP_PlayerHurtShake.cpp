/*
 * Sets a 0.3 second oscillation; blending in takes 0.05 and blending out 0.15.
 */
#include "Blueprints/BP_PlayerHurtShake.h"

IMPLEMENT_CONTENT_CLASS(UBP_PlayerHurtShake, "/Game/Blueprints/BP_PlayerHurtShake", "BP_PlayerHurtShake_C")

UBP_PlayerHurtShake::UBP_PlayerHurtShake()
{
	OscillationDuration = 0.3f;
	OscillationBlendInTime = 0.05f;
	OscillationBlendOutTime = 0.15f;
}
