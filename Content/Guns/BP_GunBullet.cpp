/*
 * Sets up a round with a gun component of its own and loads that gun with plain rounds.
 */
#include "Guns/BP_GunBullet.h"

#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/GunComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_GunBullet, "/Game/Guns/Bullets/BP_GunBullet", "BP_GunBullet_C")

ABP_GunBullet::ABP_GunBullet()
{
	BaseDamage = 5.0f;
	PointValue = 6;
	GunNameAdditive = TEXT("Turret");
	DamageTypeClass = UBP_BulletDamageType::StaticClass();
	// The assignment replaces whatever the list held before.
	GetGunComponent()->BulletTypes = {ABP_PlainBullet::StaticClass()};
}
