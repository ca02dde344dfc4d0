#pragma once

#include "BehaviorTree/BTCompositeNode.h"

// Runs its children in order until one fails; succeeds when all do.
class UBTComposite_Sequence : public UBTCompositeNode
{
	DECLARE_CLASS_BODY(UBTComposite_Sequence, UBTCompositeNode)

public:
	int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
