#pragma once

#include "Enemies/AI/SMonitorBaseEnemy.h"

class APawn;
class IEnemyGun;

// The turret enemies' states: they attack while the player is in range and in sight, decide again between bursts
// at their fire rate, and stop aiming through a hit-stop.
UCLASS(Config = Game)
class USMonitorRangedEnemy : public USMonitorBaseEnemy
{
	DECLARE_CLASS_BODY(USMonitorRangedEnemy, USMonitorBaseEnemy)

public:
	void Seek(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void Attack(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void Strafe(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void Damaged(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	FString GetStaticDescription() const override;

	// Seconds since an Attack tick. It belongs to the node, so every enemy running this tree shares it: one
	// enemy's attack restarts the count for all of them.
	float FireTimer = 0.0f;

private:
	static bool IsInRange(const APawn& Enemy, IEnemyGun& Gun);
	static bool HasLineOfSight(const APawn& Enemy, IEnemyGun& Gun);
};
