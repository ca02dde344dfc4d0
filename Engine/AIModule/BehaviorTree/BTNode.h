#pragma once

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "CoreUObject.h"

#include <type_traits>

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBTCompositeNode;

// A node of a behaviour tree asset. One node object serves every AI that runs the tree, so what a node keeps for one
// AI lives in that AI's node memory: GetInstanceMemorySize bytes, zeroed when the tree starts and at the same address
// until it stops.
class UBTNode : public UObject
{
	DECLARE_CLASS_BODY(UBTNode, UObject)

public:
	virtual uint16 GetInstanceMemorySize() const { return 0; }
	virtual FString GetStaticDescription() const;
	// Once, when the asset is first run and its nodes are laid out (key selectors resolve against its blackboard).
	virtual void InitializeFromAsset(UBehaviorTree& Asset);

	// Node memory records are plain data: they start as zero bytes and are never destructed.
	template <typename T> static T* CastInstanceNodeMemory(uint8* NodeMemory)
	{
		static_assert(std::is_trivially_destructible_v<T>, "node memory is never destructed");
		return reinterpret_cast<T*>(NodeMemory);
	}

	UBehaviorTree* GetTreeAsset() const { return TreeAsset.Get(); }
	UBTCompositeNode* GetParentNode() const { return ParentNode.Get(); }
	// Depth-first position in the tree; a node's subtree runs from it to its last execution index.
	uint16 GetExecutionIndex() const { return ExecutionIndex; }
	uint16 GetLastExecutionIndex() const { return LastExecutionIndex; }
	int32 GetMemoryOffset() const { return MemoryOffset; }

	// Set by the tree's layout.
	void InitializeNode(UBehaviorTree& InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex,
	                    int32 InMemoryOffset);
	void SetLastExecutionIndex(uint16 Index) { LastExecutionIndex = Index; }

	FString NodeName;

protected:
	// A time around Value, up to Deviation either way, never below zero.
	static float DrawAround(float Value, float Deviation);

private:
	TObjectPtr<UBehaviorTree> TreeAsset;
	TObjectPtr<UBTCompositeNode> ParentNode;
	uint16 ExecutionIndex = 0;
	uint16 LastExecutionIndex = 0;
	int32 MemoryOffset = 0;
};
