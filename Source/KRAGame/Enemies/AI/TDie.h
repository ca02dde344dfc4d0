#pragma once

#include "BehaviorTree/BTTaskNode.h"

// Kills the enemy through its own damage entry, so an invincible enemy survives it.
UCLASS()
class UTDie : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTDie, UBTTaskNode)

public:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
