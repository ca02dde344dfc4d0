#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "Engine/TimerHandle.h"

// The drill strikes whatever is in its hitbox and ends on a timer after the attack's duration, hit or not.
UCLASS()
class UT_MeleeAttack : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UT_MeleeAttack, UBTTaskNode)

public:
	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	void OnAttackFinished(uint8* NodeMemory) const;

private:
	struct FTimedMeleeAttackMemory
	{
		UBehaviorTreeComponent* OwnerComp;
		FTimerHandle TimerHandle;
	};
};
