/*
 * Supplies default task behaviour, succeeding at once, and passes finishes and message waits on to
 * the tree component, which holds that state for each AI because the node object is shared.
 */
#include "BehaviorTree/BTTaskNode.h"

#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BrainComponent.h"

IMPLEMENT_ABSTRACT_CLASS(UBTTaskNode, "/Script/AIModule")

EBTNodeResult::Type UBTTaskNode::ExecuteTask(UBehaviorTreeComponent&, uint8*)
{
	return EBTNodeResult::Succeeded;
}

EBTNodeResult::Type UBTTaskNode::AbortTask(UBehaviorTreeComponent&, uint8*)
{
	return EBTNodeResult::Aborted;
}

void UBTTaskNode::TickTask(UBehaviorTreeComponent&, uint8*, float) {}

// The component queues the result, so the tree does not move on inside the message handler.
void UBTTaskNode::OnMessage(UBehaviorTreeComponent& OwnerComp, uint8*, FName, uint32, bool bSuccess)
{
	FinishLatentTask(OwnerComp, bSuccess ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
}

void UBTTaskNode::FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const
{
	OwnerComp.OnTaskFinished(*this, TaskResult);
}

// AnyRequestID matches every message of this type, whichever request it answers.
void UBTTaskNode::WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType) const
{
	WaitForMessage(OwnerComp, MessageType, FAIMessage::AnyRequestID);
}

void UBTTaskNode::WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, uint32 RequestID) const
{
	OwnerComp.RegisterMessageObserver(*this, MessageType, RequestID);
}

void UBTTaskNode::StopWaitingForMessages(UBehaviorTreeComponent& OwnerComp) const
{
	OwnerComp.UnregisterMessageObserversFrom(*this);
}

void UBTTaskNode::AddService(UBTService* Service)
{
	Services.Add(Service);
}
