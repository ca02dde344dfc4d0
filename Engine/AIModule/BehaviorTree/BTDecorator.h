#pragma once

#include "BehaviorTree/BTNode.h"

// Guards one child of a composite: the child runs only while the condition holds. A decorator with an abort mode
// watches what its condition reads for as long as its tree runs and asks the tree to look again when it changes.
class UBTDecorator : public UBTNode
{
	DECLARE_CLASS_BODY(UBTDecorator, UBTNode)

public:
	bool EvaluateCondition(UBehaviorTreeComponent& OwnerComp) const;
	virtual bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	virtual void StartObserving(UBehaviorTreeComponent&) const {}
	virtual void StopObserving(UBehaviorTreeComponent&) const {}

	// Which child of the parent composite this decorator guards; set by the tree's layout.
	int32 GetChildIndex() const { return ChildIndex; }
	void SetChildIndex(int32 Index) { ChildIndex = Index; }

	bool bInverseCondition = false;
	EBTFlowAbortMode::Type FlowAbortMode = EBTFlowAbortMode::None;

private:
	int32 ChildIndex = 0;
};
