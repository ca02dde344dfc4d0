/*
 * Attaches a gun to its holder and shifts it after each change, so that its size origin stays put
 * under scaling.
 */
#include "Guns/GunHolderComponent.h"

#include "Guns/GunComponent.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UGunHolderComponent, KRAGAME_PACKAGE)

void UGunHolderComponent::AttachGun(UGunComponent* Gun)
{
	if (!Gun)
	{
		return;
	}
	Gun->SetupAttachment(this);
	Gun->OnGunChanged.AddUObject(this, &UGunHolderComponent::HandleGunChanged);
	// Places the gun at once, without waiting for its first change.
	HandleGunChanged(Gun);
}

void UGunHolderComponent::HandleGunChanged(TWeakObjectPtr<UGunComponent> Gun)
{
	UGunComponent* ChangedGun = Gun.Get();
	if (!ChangedGun || !ChangedGun->DoesSocketExist(KRAGame::SizeOriginSocketName))
	{
		return;
	}
	const FVector SizeOrigin =
	    ChangedGun->GetSocketTransform(KRAGame::SizeOriginSocketName, RTS_Component).GetLocation();
	// With the origin at X = 10 and a scale of 2, the offset is 10 - 20 = -10, and the scaled
	// point lands on 10 again.
	ChangedGun->SetRelativeLocation(SizeOrigin - SizeOrigin * ChangedGun->GetRelativeScale3D());
}
