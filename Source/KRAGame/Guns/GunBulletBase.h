#pragma once

#include "Guns/ProjectileBulletBase.h"

class UGunComponent;

// A projectile that carries a copy of the player's active gun and fires it by itself while it flies; the bullets
// it fires stay its own.
UCLASS(Abstract)
class AGunBulletBase : public AProjectileBulletBase
{
	DECLARE_CLASS_BODY(AGunBulletBase, AProjectileBulletBase)

public:
	AGunBulletBase();

	void BeginPlay() override;

	UGunComponent* GetGunComponent() const { return GunComponent.Get(); }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunComponent> GunComponent;
};
