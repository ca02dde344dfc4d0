/*
 * Stores a composite's children and services in the order they are added, which is the order the
 * tree's layout numbers them in. Each child entry holds either a composite or a task, and GetNode
 * hands back whichever is set.
 */
#include "BehaviorTree/BTCompositeNode.h"

#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

IMPLEMENT_ABSTRACT_CLASS(UBTCompositeNode, "/Script/AIModule")

namespace
{
TArray<TObjectPtr<UBTDecorator>> ToDecoratorList(std::initializer_list<UBTDecorator*> Decorators)
{
	TArray<TObjectPtr<UBTDecorator>> List;
	for (UBTDecorator* Decorator : Decorators)
	{
		List.Add(Decorator);
	}
	return List;
}
} // namespace

UBTNode* FBTCompositeChild::GetNode() const
{
	return ChildComposite ? static_cast<UBTNode*>(ChildComposite.Get()) : ChildTask.Get();
}

void UBTCompositeNode::AddChild(UBTCompositeNode* Composite, std::initializer_list<UBTDecorator*> ChildDecorators)
{
	Children.Add(FBTCompositeChild{Composite, nullptr, ToDecoratorList(ChildDecorators)});
}

void UBTCompositeNode::AddChild(UBTTaskNode* Task, std::initializer_list<UBTDecorator*> ChildDecorators)
{
	Children.Add(FBTCompositeChild{nullptr, Task, ToDecoratorList(ChildDecorators)});
}

// Without an override the composite is done at once and no child of it runs.
int32 UBTCompositeNode::GetNextChildHandler(int32, EBTNodeResult::Type) const
{
	return BTSpecialChild::ReturnToParent;
}

void UBTCompositeNode::AddService(UBTService* Service)
{
	Services.Add(Service);
}
