#pragma once

#include "BehaviorTree/BTTaskNode.h"

// Succeeds after WaitTime seconds, drawn within RandomDeviation either way (never below zero) each time it starts.
class UBTTask_Wait : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBTTask_Wait, UBTTaskNode)

public:
	UBTTask_Wait();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	float WaitTime = 5.0f;
	float RandomDeviation = 0.0f;
};
