#pragma once

#include "BehaviorTree/BTTaskNode.h"

struct FRandomStream;

// A turret fires its attack as bursts of bullets through its enemy gun: the first at once, the rest spread over the
// configured burst duration.
UCLASS()
class UTRangedAttack : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTRangedAttack, UBTTaskNode)

public:
	UTRangedAttack();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	// Fires one burst; true once the attack's last burst has left.
	bool Shoot(UBehaviorTreeComponent& OwnerComp, FRandomStream& Stream, uint8* NodeMemory) const;

private:
	struct FRangedAttackMemory
	{
		float Elapsed;
		float DrawnBurstDuration;
		int32 BurstsFired;
		int32 NumProjectiles;
		int32 NumBursts;
	};
};
