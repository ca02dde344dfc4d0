#pragma once

#include "BehaviorTree/BTCompositeNode.h"

// Runs its children in order until one succeeds; fails when none does.
class UBTComposite_Selector : public UBTCompositeNode
{
	DECLARE_CLASS_BODY(UBTComposite_Selector, UBTCompositeNode)

public:
	int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
