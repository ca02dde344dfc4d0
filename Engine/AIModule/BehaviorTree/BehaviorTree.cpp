/*
 * Numbers a tree's nodes depth-first and gives each a slice of one memory block. LayOutNodes does
 * the work once and keeps its verdict; LayOutComposite recurses through the children, and AddNode
 * does the numbering and refuses a node that cannot be placed.
 */
#include "BehaviorTree/BehaviorTree.h"

#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

#include <cstddef>
#include <limits>

IMPLEMENT_CLASS(UBehaviorTree, "/Script/AIModule")

namespace
{
// Every record starts on a boundary fit for any member type.
constexpr int32 NodeMemoryAlignment = alignof(std::max_align_t);

// Rounds up to a multiple of the alignment: with 16, a size of 20 becomes 32 and 0 stays 0, so a
// node without memory takes no room.
int32 AlignMemory(int32 Size)
{
	return (Size + NodeMemoryAlignment - 1) / NodeMemoryAlignment * NodeMemoryAlignment;
}

template <typename T> bool AddServices(const TArray<TObjectPtr<T>>& Services, const auto& Add)
{
	for (const TObjectPtr<T>& Service : Services)
	{
		if (!Add(Service.Get()))
		{
			return false;
		}
	}
	return true;
}
} // namespace

bool UBehaviorTree::LayOutNodes()
{
	if (bLaidOut)
	{
		return bLayoutValid;
	}
	bLaidOut = true;
	UBTCompositeNode* Root = RootNode.Get();
	bLayoutValid = Root && LayOutComposite(*Root, nullptr);
	if (!bLayoutValid)
	{
		return false;
	}
	// Runs after the whole layout, so a node sees final indices and offsets.
	for (const TObjectPtr<UBTNode>& Node : Nodes)
	{
		Node->InitializeFromAsset(*this);
	}
	return true;
}

bool UBehaviorTree::AddNode(UBTNode* Node, UBTCompositeNode* Parent)
{
	const UBehaviorTree* Owner = Node ? Node->GetTreeAsset() : nullptr;
	// Refusing a node already placed also ends the recursion when a composite contains itself.
	// Indices are uint16, so 65535 is the last one given out.
	if (!Node || (Owner && Owner != this) || Nodes.Contains(Node) || Nodes.Num() > std::numeric_limits<uint16>::max())
	{
		return false;
	}
	Node->InitializeNode(*this, Parent, static_cast<uint16>(Nodes.Num()), InstanceMemorySize);
	InstanceMemorySize += AlignMemory(Node->GetInstanceMemorySize());
	Nodes.Add(Node);
	return true;
}

bool UBehaviorTree::LayOutComposite(UBTCompositeNode& Composite, UBTCompositeNode* Parent)
{
	const auto AddUnderComposite = [this, &Composite](UBTNode* Node) { return AddNode(Node, &Composite); };
	if (!AddNode(&Composite, Parent) || !AddServices(Composite.GetServices(), AddUnderComposite))
	{
		return false;
	}
	// Decorators are numbered just before the child they guard: with a root at 0, its one service
	// takes 1, a decorator 2 and the guarded task 3. The child's own range starts after its
	// decorators.
	for (int32 ChildIndex = 0; ChildIndex < Composite.GetChildrenNum(); ++ChildIndex)
	{
		const FBTCompositeChild& Child = Composite.GetChild(ChildIndex);
		for (const TObjectPtr<UBTDecorator>& Decorator : Child.Decorators)
		{
			if (!AddUnderComposite(Decorator.Get()))
			{
				return false;
			}
			Decorator->SetChildIndex(ChildIndex);
			if (Decorator->FlowAbortMode != EBTFlowAbortMode::None)
			{
				AbortingDecorators.Add(Decorator);
			}
		}
		UBTTaskNode* Task = Child.ChildTask.Get();
		const bool bPlaced = Child.ChildComposite
		                         ? LayOutComposite(*Child.ChildComposite, &Composite)
		                         : AddUnderComposite(Task) && AddServices(Task->GetServices(), AddUnderComposite);
		if (!bPlaced)
		{
			return false;
		}
		Child.GetNode()->SetLastExecutionIndex(static_cast<uint16>(Nodes.Num() - 1));
	}
	Composite.SetLastExecutionIndex(static_cast<uint16>(Nodes.Num() - 1));
	return true;
}
