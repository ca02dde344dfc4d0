/*
 * Sets up the starter round with the plain round's damage type and decal but 4 damage instead of
 * 10.
 */
#include "Guns/BP_StarterBullet.h"

#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_ImpactDecal.h"
#include "Guns/KRAGProjectileMovementComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_StarterBullet, "/Game/Guns/Bullets/BP_StarterBullet", "BP_StarterBullet_C")

ABP_StarterBullet::ABP_StarterBullet()
{
	BaseDamage = 4.0f;
	// PointValue is not set here, so the base class's value stands.
	GunNameAdditive = TEXT("Starter");
	DamageTypeClass = UBP_BulletDamageType::StaticClass();
	ImpactDecalClass = ABP_ImpactDecal::StaticClass();
	GetProjectileMovementComponent()->InitialSpeed = 1500.0f;
}
