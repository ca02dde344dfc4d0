#pragma once

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "CoreUObject.h"

class UBlackboardData;

// Names a blackboard key from a node. The node resolves it against the tree's blackboard in InitializeFromAsset;
// from then on the selector knows the key's kind, so the node can tell whether the key it names is of the kind it
// expects.
struct FBlackboardKeySelector
{
	FBlackboardKeySelector() = default;
	explicit FBlackboardKeySelector(FName KeyName) : SelectedKeyName(KeyName) {}

	// An unknown name resolves to no key of no kind.
	void ResolveSelectedKey(const UBlackboardData& BlackboardAsset);

	FName SelectedKeyName;
	EBlackboardKeyType SelectedKeyType = EBlackboardKeyType::Invalid;
};
