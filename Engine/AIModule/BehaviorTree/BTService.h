#pragma once

#include "BehaviorTree/BTNode.h"

// Runs beside a branch: ticks every Interval seconds (each time drawn within RandomDeviation either way) while the
// composite or task it belongs to is active, before the active task ticks, with the time since its previous tick.
class UBTService : public UBTNode
{
	DECLARE_CLASS_BODY(UBTService, UBTNode)

public:
	virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	virtual void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);

	// Seconds until the next tick, never below zero.
	float DrawNextTickInterval() const;

	float Interval = 0.5f;
	float RandomDeviation = 0.1f;
};
