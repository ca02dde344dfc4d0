/*
 * Gives a node its place in a tree, a fallback description from its class name and a random draw
 * for times.
 */
#include "BehaviorTree/BTNode.h"

#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BehaviorTree.h"

IMPLEMENT_ABSTRACT_CLASS(UBTNode, "/Script/AIModule")

FString UBTNode::GetStaticDescription() const
{
	return NodeName.IsEmpty() ? GetClass()->GetName() : NodeName;
}

void UBTNode::InitializeFromAsset(UBehaviorTree&) {}

void UBTNode::InitializeNode(UBehaviorTree& InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex,
                             int32 InMemoryOffset)
{
	TreeAsset = &InTreeAsset;
	ParentNode = InParentNode;
	ExecutionIndex = InExecutionIndex;
	LastExecutionIndex = InExecutionIndex;
	MemoryOffset = InMemoryOffset;
}

// A draw around 0.2 with a deviation of 0.5 spans -0.3 to 0.7, and its negative part becomes 0.
float UBTNode::DrawAround(float Value, float Deviation)
{
	const float Drawn = Deviation > 0.0f ? FMath::FRandRange(Value - Deviation, Value + Deviation) : Value;
	return FMath::Max(Drawn, 0.0f);
}
