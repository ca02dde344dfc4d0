#pragma once

#include "BehaviorTree/BTTaskNode.h"

// The drill strikes the player in its hitbox once and holds still for the attack's duration; with the player
// outside the hitbox the attack fails at once.
UCLASS()
class UTMeleeAttack : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTMeleeAttack, UBTTaskNode)

public:
	UTMeleeAttack();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	void FinishAttack(UBehaviorTreeComponent& OwnerComp) const;

private:
	struct FMeleeAttackMemory
	{
		float Elapsed;
	};
};
