#pragma once

#include "BehaviorTree/BTTaskNode.h"

// Walks the enemy to the player through its controller's MoveTo and ends when the move does: succeeded on arrival,
// failed when the player cannot be reached.
class UBTT_SeekPlayer : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBTT_SeekPlayer, UBTTaskNode)

public:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// How close to the player's capsule the enemy stops.
	float AcceptanceRadius = 80.0f;
};
