#pragma once

#include "GameFramework/Actor.h"

class UGunComponent;

// A gun set up by hand rather than generated: a six-shot semi-automatic with a reserve of 24, firing common
// rounds twice a second at one and a half times their damage.
class ABP_HandSetGun : public AActor
{
	DECLARE_CLASS_BODY(ABP_HandSetGun, AActor)

public:
	ABP_HandSetGun();

	UGunComponent* GetGun() const { return GunComponent.Get(); }

private:
	TObjectPtr<UGunComponent> GunComponent;
};
