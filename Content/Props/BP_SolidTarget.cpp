/*
 * Changes only the collision profile of the hitbox, which the base constructor has already created
 * by then.
 */
#include "Props/BP_SolidTarget.h"

#include "Collision/CollisionProfile.h"
#include "Components/SphereComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_SolidTarget, "/Game/Props/BP_SolidTarget", "BP_SolidTarget_C")

ABP_SolidTarget::ABP_SolidTarget()
{
	GetHitbox()->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
}
