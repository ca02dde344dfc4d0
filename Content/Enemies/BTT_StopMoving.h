#pragma once

#include "BehaviorTree/BTTaskNode.h"

// Stops the move the enemy's controller is following and succeeds at once. A seek drives on after the tree has left
// it, so a branch that must stand still stops first.
class UBTT_StopMoving : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBTT_StopMoving, UBTTaskNode)

public:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
