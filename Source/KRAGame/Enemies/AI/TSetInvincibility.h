#pragma once

#include "BehaviorTree/BTTaskNode.h"

// Makes the enemy invincible, or takes one such step back; pairs of these nest.
UCLASS()
class UTSetInvincibility : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTSetInvincibility, UBTTaskNode)

public:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bInvincible = false;
};
