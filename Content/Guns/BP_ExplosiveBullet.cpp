/*
 * Sets up the explosive round's direct hit, its blast and the effects that go with it, with
 * burning as its damage type.
 */
#include "Guns/BP_ExplosiveBullet.h"

#include "Guns/BP_BurnDamageType.h"
#include "Niagara/NiagaraSystem.h"
#include "Sound/SoundWave.h"
#include "UObject/AssetRegistry.h"

IMPLEMENT_CONTENT_CLASS(ABP_ExplosiveBullet, "/Game/Guns/Bullets/BP_ExplosiveBullet", "BP_ExplosiveBullet_C")

ABP_ExplosiveBullet::ABP_ExplosiveBullet()
{
	BaseDamage = 5.0f;
	PointValue = 3;
	GunNameAdditive = TEXT("Explosive");
	DamageTypeClass = UBP_BurnDamageType::StaticClass();
	// Unreal measures in centimetres, so 200 is 2 m.
	ExplosionRadius = 200.0f;
	ExplosionCenterDamage = 10.0f;
	ParticleSystem = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Guns/FX/NS_Explosion.NS_Explosion"));
	ExplosionSoundEffect = LoadObject<USoundWave>(nullptr, TEXT("/Game/Guns/Audio/S_Explosion.S_Explosion"));
}
