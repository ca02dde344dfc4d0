#pragma once

#include "Animation/AnimInstance.h"

// The animation of a gun mesh, told by the gun when it fires and when it starts a reload.
UCLASS()
class UGunAnimInstance : public UAnimInstance
{
	DECLARE_CLASS_BODY(UGunAnimInstance, UAnimInstance)

public:
	// The argument is the gun's shot interval, 0 for a gun without one.
	virtual void OnFire(float TimeUntilNextBullet);
	virtual void OnReload(float ReloadTime);

protected:
	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveFire(float TimeUntilNextBullet);
	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveReload(float ReloadTime);
};
