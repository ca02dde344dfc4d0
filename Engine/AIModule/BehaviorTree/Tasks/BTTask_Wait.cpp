/*
 * Counts a drawn time down tick by tick and succeeds when it runs out. The countdown sits in node
 * memory, so the node object itself holds just the settings.
 */
#include "BehaviorTree/Tasks/BTTask_Wait.h"

IMPLEMENT_CLASS(UBTTask_Wait, "/Script/AIModule")

namespace
{
struct FBTWaitTaskMemory
{
	float RemainingWaitTime;
};
} // namespace

UBTTask_Wait::UBTTask_Wait()
{
	bNotifyTick = true;
}

uint16 UBTTask_Wait::GetInstanceMemorySize() const
{
	return sizeof(FBTWaitTaskMemory);
}

EBTNodeResult::Type UBTTask_Wait::ExecuteTask(UBehaviorTreeComponent&, uint8* NodeMemory)
{
	CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory)->RemainingWaitTime = DrawAround(WaitTime, RandomDeviation);
	return EBTNodeResult::InProgress;
}

void UBTTask_Wait::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTWaitTaskMemory* Memory = CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory);
	Memory->RemainingWaitTime -= DeltaSeconds;
	// With 0.05 seconds left, a tick of 0.1 leaves -0.05 and ends the wait.
	if (Memory->RemainingWaitTime <= 0.0f)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
