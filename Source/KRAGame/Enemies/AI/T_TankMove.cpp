/*
 * Drives a tank to the player and re-targets on a timer instead of ticking. MoveToPlayer requests
 * a move, hooks the path-following component's finish event and sets a timer that calls
 * MoveToPlayer again after a newly rolled interval. HandleMoveRequestFinished turns the end of the
 * move into the task's result, and StopTracking undoes timer and hook for it and for AbortTask.
 * Node memory carries the tree component and both handles between these calls, so ExecuteTask must
 * fill in the component before the first move.
 */
#include "Enemies/AI/T_TankMove.h"

#include "AIController.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/TankMoves.h"
#include "Engine/World.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

#include <cstdlib>

IMPLEMENT_CLASS(UT_TankMove, KRAGAME_PACKAGE)

namespace
{
const FVector PlayerQueryExtent(2000.0f, 2000.0f, 2000.0f);
constexpr float RandMax = 32767.0f;
} // namespace

uint16 UT_TankMove::GetInstanceMemorySize() const
{
	return sizeof(FTimedTankMoveMemory);
}

EBTNodeResult::Type UT_TankMove::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	CastInstanceNodeMemory<FTimedTankMoveMemory>(NodeMemory)->OwnerComp = &OwnerComp;
	MoveToPlayer(NodeMemory);
	return EBTNodeResult::InProgress;
}

void UT_TankMove::MoveToPlayer(uint8* NodeMemory) const
{
	FTimedTankMoveMemory& Memory = *CastInstanceNodeMemory<FTimedTankMoveMemory>(NodeMemory);
	UBehaviorTreeComponent* OwnerComp = Memory.OwnerComp;
	const APawn* Player = OwnerComp ? UGameplayStatics::GetPlayerPawn(OwnerComp, 0) : nullptr;
	if (!Player)
	{
		return;
	}
	AAIController* Controller = EnemyTreeContext::GetController(*OwnerComp);
	UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	if (!PathFollowing)
	{
		FinishLatentTask(*OwnerComp, EBTNodeResult::Failed);
		return;
	}
	const FVector Goal = TankMoves::ProjectOrKeep(*OwnerComp, TankMoves::GetRootLocation(*Player), PlayerQueryExtent);
	TankMoves::MoveToLocation(*Controller, Goal, AcceptanceRadius);
	// One binding at a time: a new move replaces the handler of the last.
	PathFollowing->OnRequestFinished.Remove(Memory.MoveFinishedHandle);
	// The handle is kept because a lambda can be taken off the delegate again only by its handle.
	Memory.MoveFinishedHandle = PathFollowing->OnRequestFinished.AddLambda(
	    OwnerComp->MakeNodeCallback<FAIRequestID, const FPathFollowingResult&>(
	        *this, [this](UBehaviorTreeComponent&, uint8* CallbackMemory, FAIRequestID RequestID,
	                      const FPathFollowingResult& Result)
	        { HandleMoveRequestFinished(RequestID, Result, CallbackMemory); }));
	// The timer belongs to this tank's activation of the task: the tree clears it when the task ends.
	OwnerComp->SetNodeTimer(
	    *this, Memory.TimerHandle, [this](UBehaviorTreeComponent&, uint8* TimerMemory) { MoveToPlayer(TimerMemory); },
	    RollMoveInterval());
}

void UT_TankMove::HandleMoveRequestFinished(FAIRequestID, const FPathFollowingResult& Result, uint8* NodeMemory) const
{
	// A re-target replaces the running move, which then finishes as interrupted; taking that as a
	// result would end the task each time the tank changed course.
	if (Result.IsInterrupted())
	{
		return;
	}
	FTimedTankMoveMemory& Memory = *CastInstanceNodeMemory<FTimedTankMoveMemory>(NodeMemory);
	UBehaviorTreeComponent* OwnerComp = Memory.OwnerComp;
	if (!OwnerComp)
	{
		return;
	}
	// Timer and hook go before the task is reported finished, since the tree may then move on, and
	// a leftover one could act for a run that is over.
	StopTracking(Memory);
	FinishLatentTask(*OwnerComp, Result.IsSuccess() ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
}

EBTNodeResult::Type UT_TankMove::AbortTask(UBehaviorTreeComponent&, uint8* NodeMemory)
{
	StopTracking(*CastInstanceNodeMemory<FTimedTankMoveMemory>(NodeMemory));
	return EBTNodeResult::Failed;
}

FString UT_TankMove::GetStaticDescription() const
{
	return FString::Printf(TEXT("DirectionChangeTimer: %.02f\nRandomDeviation: %.02f\nAcceptanceRadius: %.02f"),
	                       DirectionChangeTimer, RandomDeviation, AcceptanceRadius);
}

float UT_TankMove::RollMoveInterval() const
{
	// A timer of 3 with a deviation of 1 gives bounds of 2 and 4; a timer of 1 with a deviation of
	// 2 gives 0 and 3, since a delay below zero has no meaning.
	const float Shortest = FMath::Max(DirectionChangeTimer - RandomDeviation, 0.0f);
	const float Longest = DirectionChangeTimer + RandomDeviation;
	return Shortest + (static_cast<float>(std::rand()) / RandMax) * (Longest - Shortest);
}

void UT_TankMove::StopTracking(FTimedTankMoveMemory& Memory) const
{
	UBehaviorTreeComponent* OwnerComp = Memory.OwnerComp;
	const UWorld* World = OwnerComp ? OwnerComp->GetWorld() : nullptr;
	if (World && Memory.TimerHandle.IsValid())
	{
		World->GetTimerManager().ClearTimer(Memory.TimerHandle);
	}
	// Both handles are reset even without a world or a controller, so a second call has nothing
	// left to remove.
	Memory.TimerHandle.Invalidate();
	const AAIController* Controller = OwnerComp ? EnemyTreeContext::GetController(*OwnerComp) : nullptr;
	if (UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr)
	{
		PathFollowing->OnRequestFinished.Remove(Memory.MoveFinishedHandle);
	}
	Memory.MoveFinishedHandle = FDelegateHandle();
}
