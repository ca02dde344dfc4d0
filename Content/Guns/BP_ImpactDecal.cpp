/*
 * Makes the bullet hole a small decal that is destroyed ten seconds after it appears.
 */
#include "Guns/BP_ImpactDecal.h"

#include "Components/DecalComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_ImpactDecal, "/Game/Guns/BP_ImpactDecal", "BP_ImpactDecal_C")

ABP_ImpactDecal::ABP_ImpactDecal()
{
	GetDecal()->DecalSize = FVector(2.0f, 4.0f, 4.0f);
	InitialLifeSpan = 10.0f;
}
