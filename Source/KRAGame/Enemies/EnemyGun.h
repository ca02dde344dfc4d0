#pragma once

#include "Enemies/RangedAttackStats.h"
#include "UObject/Interface.h"

class AActor;
class UMuzzleFlashLightComponent;

// The registry side of IEnemyGun.
UINTERFACE()
class UEnemyGun : public UInterface
{
	DECLARE_INTERFACE_BODY(UEnemyGun, UInterface)
};

// An enemy that fires bursts through its turret: the monitor service reads its stats and fire location for range
// and sight, and the ranged attack fires from its fire points in turn.
class IEnemyGun
{
public:
	virtual ~IEnemyGun() = default;

	virtual FRangedAttackStats* GetRangedAttackStats();
	// The fire point in use, or "FirePoint" when the stats name none.
	virtual FName GetFirePointName();
	virtual FVector GetFireLocation();
	virtual FRotator GetFireRotation();
	// The next burst leaves from the next fire point, wrapping round.
	virtual void IncrementFirePoint();
	// A burst has left the gun.
	virtual void OnFire();

protected:
	// What a turret enemy does for each burst: the light flashes at the fire point in use, the next point takes
	// over and the fire sound plays at the enemy.
	void FlashAndAdvance(const AActor& Enemy, UMuzzleFlashLightComponent* Light);

private:
	// Answers for an implementer that keeps no stats of its own.
	FRangedAttackStats OwnStats;
};
