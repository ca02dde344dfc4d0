#pragma once

#include "CoreUObject.h"

class UBlackboardData;
class UBTCompositeNode;
class UBTDecorator;
class UBTNode;

// A behaviour tree asset built in code: a root composite and the blackboard its nodes read. The first run lays the
// nodes out depth-first, numbering them and placing each node's memory in one block per running instance; the
// asset must not change after that.
class UBehaviorTree : public UObject
{
	DECLARE_CLASS_BODY(UBehaviorTree, UObject)

public:
	// False when the tree has no root or a node object stands in two places (of this tree or of two trees), since a
	// node's number and memory are its place in its tree.
	bool LayOutNodes();

	int32 GetInstanceMemorySize() const { return InstanceMemorySize; }
	int32 GetNumNodes() const { return Nodes.Num(); }
	UBTNode* GetNode(int32 ExecutionIndex) const { return Nodes[ExecutionIndex].Get(); }
	// Decorators with an abort mode: each watches its keys while an instance of the tree runs.
	const TArray<TObjectPtr<UBTDecorator>>& GetAbortingDecorators() const { return AbortingDecorators; }

	TObjectPtr<UBTCompositeNode> RootNode;
	TObjectPtr<UBlackboardData> BlackboardAsset;

private:
	bool AddNode(UBTNode* Node, UBTCompositeNode* Parent);
	bool LayOutComposite(UBTCompositeNode& Composite, UBTCompositeNode* Parent);

	TArray<TObjectPtr<UBTNode>> Nodes;
	TArray<TObjectPtr<UBTDecorator>> AbortingDecorators;
	int32 InstanceMemorySize = 0;
	bool bLaidOut = false;
	bool bLayoutValid = false;
};
