/*
 * Passes the gun's fire and reload calls on to overridable events, whose native bodies do nothing.
 */
#include "Guns/GunAnimInstance.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UGunAnimInstance, KRAGAME_PACKAGE)

void UGunAnimInstance::OnFire(float TimeUntilNextBullet)
{
	ReceiveFire(TimeUntilNextBullet);
}

void UGunAnimInstance::OnReload(float ReloadTime)
{
	ReceiveReload(ReloadTime);
}

void UGunAnimInstance::ReceiveFire(float) {}

void UGunAnimInstance::ReceiveReload(float) {}
