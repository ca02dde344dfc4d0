/*
 * Moves a turret enemy sideways to a point on the navigation mesh across its line to the player.
 * ExecuteTask picks the first point; TickTask waits out DirectionChangeDuration, then either ends
 * with success or picks again, as bExitOnTimeout says. Strafe walks through candidate points, and
 * IsCandidate accepts or rejects each one it is given. Arrival is not watched, so the task ends by
 * the timeout, by a failed search or from outside.
 */
#include "Enemies/AI/TTankStrafe.h"

#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/TankMoves.h"
#include "Enemies/RangedEnemy.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(UTTankStrafe, KRAGAME_PACKAGE)

namespace
{
constexpr float SmallestDirectionSquared = 1.0e-8f;

const TCHAR* DescribeFlag(bool bFlag)
{
	return bFlag ? TEXT("true") : TEXT("false");
}
} // namespace

UTTankStrafe::UTTankStrafe()
{
	bNotifyTick = true;
}

uint16 UTTankStrafe::GetInstanceMemorySize() const
{
	return sizeof(FTankStrafeMemory);
}

EBTNodeResult::Type UTTankStrafe::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	CastInstanceNodeMemory<FTankStrafeMemory>(NodeMemory)->TimeSinceStrafe = 0.0f;
	Strafe(OwnerComp);
	return EBTNodeResult::InProgress;
}

void UTTankStrafe::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FTankStrafeMemory& Memory = *CastInstanceNodeMemory<FTankStrafeMemory>(NodeMemory);
	Memory.TimeSinceStrafe += DeltaSeconds;
	if (Memory.TimeSinceStrafe < DirectionChangeDuration)
	{
		return;
	}
	Memory.TimeSinceStrafe = 0.0f;
	if (bExitOnTimeout)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		return;
	}
	Strafe(OwnerComp);
}

FString UTTankStrafe::GetStaticDescription() const
{
	return FString::Printf(TEXT("DirectionChangeDuration: %.02f\nRandomDeviation: %.02f\nAcceptanceRadius: "
	                            "%.02f\nRequires LOS:%s\nExit On Timeout:%s\nStrafe Distance:%.02f\nStrafe Retry "
	                            "Amount:%.02f"),
	                       DirectionChangeDuration, RandomDeviation, AcceptanceRadius, DescribeFlag(bRequiresLOS),
	                       DescribeFlag(bExitOnTimeout), StrafeDistance, StrafeRetryAmount);
}

void UTTankStrafe::Strafe(UBehaviorTreeComponent& OwnerComp) const
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	const ARangedEnemy* Enemy = EnemyTreeContext::GetEnemy<ARangedEnemy>(OwnerComp);
	const APawn* Player = EnemyTreeContext::GetFirstPlayerPawn(OwnerComp);
	if (!Controller || !Enemy || !Player)
	{
		return;
	}
	// Without a positive step the search would never reach the far side.
	if (StrafeRetryAmount <= 0.0f)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	const FVector EnemyLocation = TankMoves::GetRootLocation(*Enemy);
	const FVector PlayerLocation = TankMoves::GetRootLocation(*Player);
	// The cross product with up is level and at right angles to the line: a player 1000 units
	// along +X gives (0, -1000, 0), normalized to (0, -1, 0). With the player straight above or
	// below it vanishes, and normalizing would divide by nearly zero.
	FVector Side = FVector::CrossProduct(PlayerLocation - EnemyLocation, FVector(0.0f, 0.0f, 1.0f));
	if (Side.SizeSquared() > SmallestDirectionSquared)
	{
		Side.Normalize();
	}
	const float Sign =
	    URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName).GetFraction() > 0.5f ? -1.0f : 1.0f;
	// A StrafeDistance of 500 with a step of 250 tries 500, 250, 0 and -250: far to near on the
	// drawn side, then outwards on the other, stopping short of -500. A StrafeDistance of zero or
	// less tries nothing and fails.
	for (float Distance = StrafeDistance; Distance > -StrafeDistance; Distance -= StrafeRetryAmount)
	{
		const FVector Candidate = EnemyLocation + Side * Distance * Sign;
		if (IsCandidate(*OwnerComp.GetWorld(), Candidate, PlayerLocation))
		{
			TankMoves::MoveToLocation(*Controller, Candidate, AcceptanceRadius);
			return;
		}
	}
	FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
}

bool UTTankStrafe::IsCandidate(const UWorld& World, const FVector& Point, const FVector& PlayerLocation) const
{
	const UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent(&World);
	FNavLocation Projected;
	if (!Navigation || !Navigation->ProjectPointToNavigation(Point, Projected))
	{
		return false;
	}
	if (!bRequiresLOS)
	{
		return true;
	}
	TArray<FHitResult> Hits;
	World.LineTraceMultiByChannel(Hits, Point, PlayerLocation, ECC_WorldDynamic);
	for (const FHitResult& Hit : Hits)
	{
		// The trace ignores no actor, so it may touch the enemy or the player itself; pawns are
		// therefore let through. A hit without an actor fails the cast and counts as an obstacle.
		if (!Cast<APawn>(Hit.GetActor()))
		{
			return false;
		}
	}
	return true;
}
