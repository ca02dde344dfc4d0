/*
 * Builds an actor whose root is a gun component and fills in the gun's values directly, without an
 * archetype or point costs.
 */
#include "Guns/BP_HandSetGun.h"

#include "Engine/SkeletalMesh.h"
#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_GunFireShake.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/GunComponent.h"
#include "UObject/AssetRegistry.h"

IMPLEMENT_CONTENT_CLASS(ABP_HandSetGun, "/Game/Guns/BP_HandSetGun", "BP_HandSetGun_C")

ABP_HandSetGun::ABP_HandSetGun()
{
	GunComponent = CreateDefaultSubobject<UGunComponent>(TEXT("GunComponent"));
	SetRootComponent(GunComponent);
	GunComponent->SetSkeletalMesh(
	    LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Guns/Meshes/SK_HandSetGun.SK_HandSetGun")));
	GunComponent->CameraShakeClass = UBP_GunFireShake::StaticClass();
	GunComponent->MaxAmmo = 30;
	// The 24 in reserve and the 6 loaded add up to the MaxAmmo of 30, so the gun starts full.
	GunComponent->UnloadedAmmo = 24;
	GunComponent->MaxLoadedAmmo = 6;
	GunComponent->LoadedAmmo = 6;
	GunComponent->NumProjectiles = 1;
	GunComponent->ReloadTime = 1.0f;
	GunComponent->FireRate = 2.0f;
	GunComponent->FirePoint = FVector(20.0f, 0.0f, 0.0f);
	GunComponent->BulletTypes.Add(ABP_PlainBullet::StaticClass());
	// A plain round's 10 damage comes to 15 from this gun.
	GunComponent->DamageMultiplier = 1.5f;
	GunComponent->DamageTypeClass = UBP_BulletDamageType::StaticClass();
}
