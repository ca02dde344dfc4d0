/*
 * Supplies the default answers of a gun and the steps a turret shares for each burst. The stats
 * are fetched through the virtual getter, so an implementer's own stats drive the fire point, its
 * advance and the sound.
 */
#include "Enemies/EnemyGun.h"

#include "GameFramework/Actor.h"
#include "Guns/MuzzleFlashLightComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

IMPLEMENT_INTERFACE(UEnemyGun, IEnemyGun, KRAGAME_PACKAGE)

namespace
{
const FName DefaultFirePointName(TEXT("FirePoint"));
} // namespace

FRangedAttackStats* IEnemyGun::GetRangedAttackStats()
{
	return &OwnStats;
}

FName IEnemyGun::GetFirePointName()
{
	const FRangedAttackStats* Stats = GetRangedAttackStats();
	// An empty list or an index outside it falls back to the default name.
	if (!Stats || !Stats->FirePoints.IsValidIndex(Stats->FirePointIndex))
	{
		return DefaultFirePointName;
	}
	return Stats->FirePoints[Stats->FirePointIndex];
}

FVector IEnemyGun::GetFireLocation()
{
	return FVector::ZeroVector;
}

FRotator IEnemyGun::GetFireRotation()
{
	return FRotator::ZeroRotator;
}

void IEnemyGun::IncrementFirePoint()
{
	FRangedAttackStats* Stats = GetRangedAttackStats();
	if (!Stats)
	{
		return;
	}
	++Stats->FirePointIndex;
	// Three points give 0, 1, 2, 0; an empty list puts the index straight back to 0.
	if (Stats->FirePointIndex >= Stats->FirePoints.Num())
	{
		Stats->FirePointIndex = 0;
	}
}

void IEnemyGun::OnFire() {}

void IEnemyGun::FlashAndAdvance(const AActor& Enemy, UMuzzleFlashLightComponent* Light)
{
	if (Light)
	{
		// Must precede the advance, as a fire location may depend on the index.
		Light->SetWorldLocation(GetFireLocation());
		Light->StartFlash(Light->DefaultMuzzleFlashInfo);
	}
	IncrementFirePoint();
	const FRangedAttackStats* Stats = GetRangedAttackStats();
	if (Stats && Stats->FireSound)
	{
		UGameplayStatics::PlaySoundAtLocation(&Enemy, Stats->FireSound.Get(), Enemy.GetActorLocation(),
		                                      FRotator::ZeroRotator, 1.0f, 1.0f, 0.0f);
	}
}
