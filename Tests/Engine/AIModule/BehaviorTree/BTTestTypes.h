#pragma once

#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/AIModule/AITestTypes.h"

// What the test trees' nodes did, in order: "Execute A", "Tick A", "Abort A", "Service S 0.50", ...
inline TArray<FString> GBTTestLog;

// Stands in for the path follower's request-finished event, which tasks bind with their node memory.
DECLARE_MULTICAST_DELEGATE_OneParam(FTestMoveFinished, uint32);
inline FTestMoveFinished GTestMoveFinished;

enum class ETestFinish : uint8
{
	// Stays in progress until a test finishes it, a message arrives or the tree aborts it.
	Never,
	// Reports the finish from inside ExecuteTask, then answers InProgress.
	InExecute,
	// After FinishAfterTicks of its own ticks.
	FromTick,
	// From a node timer of TimerDelay seconds.
	FromTimer,
};

struct FBTTestTaskMemory
{
	int32 Ticks;
	int32 Executions;
	// What the task's callbacks reached after it was set up.
	int32 CallbacksRun;
};

// A task of the test trees, shared by every instance that runs them, as game tasks are.
class UBTTestTask : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBTTestTask, UBTTaskNode)

public:
	UBTTestTask();

	uint16 GetInstanceMemorySize() const override { return sizeof(FBTTestTaskMemory); }
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// Answered by ExecuteTask when it does not stay in progress.
	EBTNodeResult::Type ExecuteResult = EBTNodeResult::InProgress;
	ETestFinish Finish = ETestFinish::Never;
	EBTNodeResult::Type FinishResult = EBTNodeResult::Succeeded;
	int32 FinishAfterTicks = 1;
	float TimerDelay = 0.25f;
	// Waits for a move-finished message of this request (none when zero).
	uint32 WaitForMoveRequest = 0;
	// Sets a node timer and binds to GTestMoveFinished, and leaves both in place when aborted.
	bool bBindCallbacks = false;

	// The node memory each call received, with the component that made it.
	TArray<TPair<const UBehaviorTreeComponent*, uint8*>> MemorySeen;
	// The memory record as ExecuteTask found it, before touching it, with the component that ran it.
	TArray<TPair<const UBehaviorTreeComponent*, FBTTestTaskMemory>> MemoryAtExecute;
	int32 CallbacksAfterAbort = 0;
	FTimerHandle CallbackTimer;
};

class UBTTestService : public UBTService
{
	DECLARE_CLASS_BODY(UBTTestService, UBTService)

public:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// Seconds of world time at each tick.
	TArray<float> TickTimes;
};
