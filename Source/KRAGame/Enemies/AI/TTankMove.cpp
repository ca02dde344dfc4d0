/*
 * Moves a tank by path following, either after the player with fresh requests at rolled intervals,
 * or once to a point ahead of the player. ExecuteTask rolls the interval and makes the first
 * request; TickTask counts it down and, in towards mode, requests again. Both modes get their
 * controller and player from GetMover and hand the id of the new request to WaitForMove, so the
 * task normally ends through the move's finish message rather than in TickTask.
 */
#include "Enemies/AI/TTankMove.h"

#include "BrainComponent.h"
#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Components/SceneComponent.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/TankMoves.h"
#include "Enemies/BaseEnemy.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(UTTankMove, KRAGAME_PACKAGE)

namespace
{
// How far below a player the tank looks for the ground it can reach instead.
constexpr float GroundTraceDepth = 10000.0f;
const FVector AwayQueryExtent(2000.0f, 2000.0f, 2000.0f);
} // namespace

UTTankMove::UTTankMove()
{
	bNotifyTick = true;
}

uint16 UTTankMove::GetInstanceMemorySize() const
{
	return sizeof(FTankMoveMemory);
}

EBTNodeResult::Type UTTankMove::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	CastInstanceNodeMemory<FTankMoveMemory>(NodeMemory)->TimeUntilMove = RollMoveInterval();
	if (bAwayFromPlayer)
	{
		MoveAwayFromPlayer(OwnerComp);
	}
	else
	{
		MoveTowardsPlayer(OwnerComp);
	}
	return EBTNodeResult::InProgress;
}

void UTTankMove::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FTankMoveMemory& Memory = *CastInstanceNodeMemory<FTankMoveMemory>(NodeMemory);
	Memory.TimeUntilMove -= DeltaSeconds;
	if (ABaseEnemy* Enemy = EnemyTreeContext::GetEnemy<ABaseEnemy>(OwnerComp))
	{
		// Repeated each tick, so facing that UTTankStun or UT_MeleeAttack switched off is on again
		// while the tank drives.
		Enemy->SetFacingEnabled(true);
	}
	// Away mode lets the timer run down unused, since its goal is picked once.
	if (!bAwayFromPlayer && Memory.TimeUntilMove <= 0.0f)
	{
		Memory.TimeUntilMove = RollMoveInterval();
		MoveTowardsPlayer(OwnerComp);
	}
}

FString UTTankMove::GetStaticDescription() const
{
	if (bAwayFromPlayer)
	{
		return FString::Printf(TEXT("DirectionChangeDuration: %.02f\nRandom Deviation: %.02f\nAcceptance Radius: "
		                            "%.02f\nMode: Away From Player\nDistance: %0.02f"),
		                       DirectionChangeDuration, RandomDeviation, AcceptanceRadius, DistanceFromPlayer);
	}
	return FString::Printf(
	    TEXT("DirectionChangeDuration: %.02f\nRandom Deviation: %.02f\nAcceptance Radius: %.02f\nMode: Towards Player"),
	    DirectionChangeDuration, RandomDeviation, AcceptanceRadius);
}

void UTTankMove::MoveTowardsPlayer(UBehaviorTreeComponent& OwnerComp) const
{
	APawn* Player = nullptr;
	AAIController* Controller = GetMover(OwnerComp, Player);
	if (!Controller)
	{
		return;
	}
	const FVector PlayerLocation = TankMoves::GetRootLocation(*Player);
	FPathFollowingRequestResult Result = TankMoves::MoveToLocation(*Controller, PlayerLocation, AcceptanceRadius);
	if (Result.Code != EPathFollowingRequestResult::RequestSuccessful)
	{
		// A player the path cannot reach, in mid-air for one, is met at the ground below; without ground the next
		// re-target tries again.
		FCollisionQueryParams Params(NAME_None, false, Player);
		// The player is ignored because the trace starts inside its own body; from a height of 500
		// it reaches down to -9500.
		FHitResult Hit;
		const FVector Below = PlayerLocation - FVector(0.0f, 0.0f, GroundTraceDepth);
		if (!OwnerComp.GetWorld()->LineTraceSingleByChannel(Hit, PlayerLocation, Below, ECC_WorldStatic, Params))
		{
			return;
		}
		Result = TankMoves::MoveToLocation(*Controller, Hit.Location, AcceptanceRadius);
	}
	WaitForMove(OwnerComp, Result.MoveId);
}

void UTTankMove::MoveAwayFromPlayer(UBehaviorTreeComponent& OwnerComp) const
{
	APawn* Player = nullptr;
	AAIController* Controller = GetMover(OwnerComp, Player);
	if (!Controller)
	{
		return;
	}
	const USceneComponent* Root = Player->GetRootComponent();
	// A player at the origin facing +X with a DistanceFromPlayer of 1500 gives the target (1500,
	// 0, 0); world X stands in for the facing when there is no root component.
	const FVector Forward = Root ? Root->GetForwardVector() : FVector(1.0f, 0.0f, 0.0f);
	const FVector Target = TankMoves::GetRootLocation(*Player) + Forward * DistanceFromPlayer;
	const FVector Goal = TankMoves::ProjectOrKeep(OwnerComp, Target, AwayQueryExtent);
	const FPathFollowingRequestResult Result = TankMoves::MoveToLocation(*Controller, Goal, AcceptanceRadius);
	// Away mode makes no second move, so a refused one would leave the task waiting for ever.
	if (Result.Code == EPathFollowingRequestResult::Failed)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	WaitForMove(OwnerComp, Result.MoveId);
}

// Callers test only the returned controller and then dereference OutPlayer, so a non-null result
// must mean that OutPlayer is set too.
AAIController* UTTankMove::GetMover(UBehaviorTreeComponent& OwnerComp, APawn*& OutPlayer) const
{
	OutPlayer = UGameplayStatics::GetPlayerPawn(&OwnerComp, 0);
	if (!OutPlayer)
	{
		return nullptr;
	}
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	if (!Controller)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
	}
	return Controller;
}

// A roll of zero or less makes the next tick re-target at once in towards mode.
float UTTankMove::RollMoveInterval() const
{
	return DirectionChangeDuration + TankMoves::DrawDeviation(RandomDeviation);
}

void UTTankMove::WaitForMove(UBehaviorTreeComponent& OwnerComp, FAIRequestID MoveId) const
{
	// The wait for the previous request is dropped first, so a replaced move can no longer end the
	// task. An invalid id then leaves nothing to wait for, and in towards mode the next re-target
	// makes a new attempt.
	StopWaitingForMessages(OwnerComp);
	if (MoveId.IsValid())
	{
		WaitForMessage(OwnerComp, UBrainComponent::AIMessage_MoveFinished, MoveId);
	}
}
