#pragma once

#include "BehaviorTree/BTNode.h"

#include <initializer_list>

class UBTDecorator;
class UBTService;
class UBTTaskNode;

// One child of a composite: a composite or a task, under the decorators that must all pass for it to run.
struct FBTCompositeChild
{
	TObjectPtr<UBTCompositeNode> ChildComposite;
	TObjectPtr<UBTTaskNode> ChildTask;
	TArray<TObjectPtr<UBTDecorator>> Decorators;

	UBTNode* GetNode() const;
};

// A node that runs its children in order and decides from each result whether to go on.
class UBTCompositeNode : public UBTNode
{
	DECLARE_CLASS_BODY(UBTCompositeNode, UBTNode)

public:
	void AddChild(UBTCompositeNode* Composite, std::initializer_list<UBTDecorator*> ChildDecorators = {});
	void AddChild(UBTTaskNode* Task, std::initializer_list<UBTDecorator*> ChildDecorators = {});
	void AddService(UBTService* Service);

	int32 GetChildrenNum() const { return Children.Num(); }
	const FBTCompositeChild& GetChild(int32 Index) const { return Children[Index]; }
	const TArray<TObjectPtr<UBTService>>& GetServices() const { return Services; }

	// The child to run after PrevChild ended with LastResult (BTSpecialChild::NotInitialized before the first), or
	// BTSpecialChild::ReturnToParent when the composite is done; it then ends with LastResult.
	virtual int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const;

private:
	TArray<FBTCompositeChild> Children;
	TArray<TObjectPtr<UBTService>> Services;
};
