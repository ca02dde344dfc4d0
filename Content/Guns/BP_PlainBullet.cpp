/*
 * Sets the plain round's damage, its value of one point, its part of the gun's name and the decal
 * it leaves.
 */
#include "Guns/BP_PlainBullet.h"

#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_ImpactDecal.h"

IMPLEMENT_CONTENT_CLASS(ABP_PlainBullet, "/Game/Guns/Bullets/BP_PlainBullet", "BP_PlainBullet_C")

ABP_PlainBullet::ABP_PlainBullet()
{
	BaseDamage = 10.0f;
	PointValue = 1;
	GunNameAdditive = TEXT("Plain");
	DamageTypeClass = UBP_BulletDamageType::StaticClass();
	ImpactDecalClass = ABP_ImpactDecal::StaticClass();
}
