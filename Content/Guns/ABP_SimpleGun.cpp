/*
 * Loads the fire and reload animations by path when the instance is constructed; the paths must
 * match those the sequences are registered under.
 */
#include "Guns/ABP_SimpleGun.h"

#include "Animation/AnimSequence.h"
#include "UObject/AssetRegistry.h"

IMPLEMENT_CONTENT_CLASS(UABP_SimpleGun, "/Game/Guns/Animations/ABP_SimpleGun", "ABP_SimpleGun_C")

UABP_SimpleGun::UABP_SimpleGun()
{
	FireAnimation = LoadObject<UAnimSequence>(nullptr, TEXT("/Game/Guns/Animations/A_GunFire.A_GunFire"));
	ReloadAnimation = LoadObject<UAnimSequence>(nullptr, TEXT("/Game/Guns/Animations/A_GunReload.A_GunReload"));
}
