#pragma once

#include "BehaviorTree/BTNode.h"

class UBTService;

// A leaf that does the work. ExecuteTask either ends at once or answers InProgress and ends later through
// FinishLatentTask; a finish reported while ExecuteTask still runs ends the task with that result, whatever
// ExecuteTask returns. A finish for a task that is not running (one that ended or was aborted) is ignored.
class UBTTaskNode : public UBTNode
{
	DECLARE_CLASS_BODY(UBTTaskNode, UBTNode)

public:
	virtual EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	// The tree takes the task away: a decorator aborted its branch or the tree stopped. The task has ended when
	// this returns, whatever it answers.
	virtual EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	// Every tree tick while the task runs, when bNotifyTick is set.
	virtual void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	// A message the task waits for; by default it ends the task by the message's outcome.
	virtual void OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, uint32 RequestID,
	                       bool bSuccess);

	void FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const;
	// Waits last as long as the task runs.
	void WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType) const;
	void WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, uint32 RequestID) const;
	void StopWaitingForMessages(UBehaviorTreeComponent& OwnerComp) const;

	void AddService(UBTService* Service);
	const TArray<TObjectPtr<UBTService>>& GetServices() const { return Services; }

	bool bNotifyTick = false;

private:
	TArray<TObjectPtr<UBTService>> Services;
};
