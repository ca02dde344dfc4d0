/*
 * Implements a scripted task and a service that record how a behaviour tree drives them. The
 * task's settings choose whether it ends through its return value, during execution, from a timer
 * or from a tick. Both nodes write to one shared log, while the task keeps its tick, execution and
 * callback counts in the node memory it is handed, apart for each tree component.
 */
#include "BTTestTypes.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BrainComponent.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(UBTTestTask, "/Script/AIModuleTests")
IMPLEMENT_CLASS(UBTTestService, "/Script/AIModuleTests")

UBTTestTask::UBTTestTask()
{
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTestTask::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	GBTTestLog.Add(TEXT("Execute ") + NodeName);
	FBTTestTaskMemory* Memory = CastInstanceNodeMemory<FBTTestTaskMemory>(NodeMemory);
	// Recorded before the counters below change, so a test sees the memory as the tree handed it
	// over.
	MemoryAtExecute.Add({&OwnerComp, *Memory});
	MemorySeen.Add({&OwnerComp, NodeMemory});
	// Ticks restarts with each execution because FinishAfterTicks is measured from there, whereas
	// Executions keeps adding up.
	Memory->Ticks = 0;
	++Memory->Executions;
	if (WaitForMoveRequest != 0)
	{
		WaitForMessage(OwnerComp, UBrainComponent::AIMessage_MoveFinished, WaitForMoveRequest);
	}
	if (bBindCallbacks)
	{
		const auto CountCallback = [this](UBehaviorTreeComponent&, uint8* CallbackMemory)
		{
			++CastInstanceNodeMemory<FBTTestTaskMemory>(CallbackMemory)->CallbacksRun;
			// An abort entry already in the log marks this callback as late. The log is searched
			// by node name alone, so an abort in another tree running this node counts too, and
			// resetting the log forgets earlier aborts.
			if (GBTTestLog.Contains(TEXT("Abort ") + NodeName))
			{
				++CallbacksAfterAbort;
			}
		};
		OwnerComp.SetNodeTimer(*this, CallbackTimer, CountCallback, TimerDelay);
		GTestMoveFinished.AddLambda(OwnerComp.MakeNodeCallback<uint32>(
		    *this, [CountCallback](UBehaviorTreeComponent& Owner, uint8* CallbackMemory, uint32)
		    { CountCallback(Owner, CallbackMemory); }));
	}
	switch (Finish)
	{
	case ETestFinish::InExecute:
		// The finish is reported while ExecuteTask is still running; returning InProgress leaves
		// FinishResult as the outcome.
		FinishLatentTask(OwnerComp, FinishResult);
		return EBTNodeResult::InProgress;
	case ETestFinish::FromTimer:
		OwnerComp.SetNodeTimer(
		    *this, CallbackTimer,
		    [this](UBehaviorTreeComponent& Owner, uint8*)
		    {
			    GBTTestLog.Add(TEXT("Timer ") + NodeName);
			    FinishLatentTask(Owner, FinishResult);
		    },
		    TimerDelay);
		return EBTNodeResult::InProgress;
	case ETestFinish::Never:
	case ETestFinish::FromTick:
		break;
	}
	return ExecuteResult;
}

void UBTTestTask::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float)
{
	GBTTestLog.Add(TEXT("Tick ") + NodeName);
	MemorySeen.Add({&OwnerComp, NodeMemory});
	FBTTestTaskMemory* Memory = CastInstanceNodeMemory<FBTTestTaskMemory>(NodeMemory);
	++Memory->Ticks;
	// With FinishAfterTicks at 3, the first two ticks pass and the third finishes the task; at 0
	// or 1 the first tick does.
	if (Finish == ETestFinish::FromTick && Memory->Ticks >= FinishAfterTicks)
	{
		FinishLatentTask(OwnerComp, FinishResult);
	}
}

EBTNodeResult::Type UBTTestTask::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	GBTTestLog.Add(TEXT("Abort ") + NodeName);
	MemorySeen.Add({&OwnerComp, NodeMemory});
	return EBTNodeResult::Aborted;
}

void UBTTestService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8*, float DeltaSeconds)
{
	// Two decimals keep the entry easy to compare as text: a delta of 0.254 is logged as 0.25.
	GBTTestLog.Add(FString::Printf(TEXT("Service %s %.2f"), *NodeName, DeltaSeconds));
	TickTimes.Add(OwnerComp.GetWorld()->GetTimeSeconds());
}

void UBTTestService::OnBecomeRelevant(UBehaviorTreeComponent&, uint8*)
{
	GBTTestLog.Add(TEXT("Relevant ") + NodeName);
}

void UBTTestService::OnCeaseRelevant(UBehaviorTreeComponent&, uint8*)
{
	GBTTestLog.Add(TEXT("Irrelevant ") + NodeName);
}
