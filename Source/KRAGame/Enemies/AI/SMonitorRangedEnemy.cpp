/*
 * Decides when an enemy with a gun attacks, from the distance to the player and a sphere sweep
 * from the gun. Each state handler first collects the controller, pawn and gun through
 * GetGunContext and does nothing if that fails. Seek and Attack test range and sight at each tick,
 * while Strafe tests sight alone after an interval taken from the fire rate. The limits come from
 * the gun's attack stats, where Damaged also switches aiming off until the hit-stop ends.
 */
#include "Enemies/AI/SMonitorRangedEnemy.h"

#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/EnemyGun.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(USMonitorRangedEnemy, KRAGAME_PACKAGE)

namespace
{
APawn* GetFirstPlayerPawn(const AActor& Enemy)
{
	const UWorld* World = Enemy.GetWorld();
	const APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}

// The enemy and its gun, when the tree's controller, its enemy with a gun and the player all exist.
struct FGunContext
{
	AAIController* Controller = nullptr;
	APawn* Enemy = nullptr;
	IEnemyGun* Gun = nullptr;
};

// Callers dereference the pointers and the stats without another check, so the context must not be
// used after a false result, when it may be only partly filled.
bool GetGunContext(UBehaviorTreeComponent& OwnerComp, FGunContext& OutContext)
{
	OutContext.Controller = EnemyTreeContext::GetController(OwnerComp);
	OutContext.Enemy = EnemyTreeContext::GetEnemy<APawn>(OwnerComp);
	OutContext.Gun = Cast<IEnemyGun>(OutContext.Enemy);
	return OutContext.Controller && OutContext.Enemy && OutContext.Gun && OutContext.Gun->GetRangedAttackStats() &&
	       UGameplayStatics::GetPlayerPawn(&OwnerComp, 0);
}
} // namespace

bool USMonitorRangedEnemy::IsInRange(const APawn& Enemy, IEnemyGun& Gun)
{
	const APawn* Player = GetFirstPlayerPawn(Enemy);
	// Comparing squares avoids a square root: with a maximum of 1000, a player 800 away gives
	// 640000 against 1000000 and is in range. A distance equal to the maximum still counts.
	return Player && FVector::DistSquared(Enemy.GetActorLocation(), Player->GetActorLocation()) <=
	                     FMath::Square(Gun.GetRangedAttackStats()->MaximumDistance);
}

bool USMonitorRangedEnemy::HasLineOfSight(const APawn& Enemy, IEnemyGun& Gun)
{
	const APawn* Player = GetFirstPlayerPawn(Enemy);
	const UWorld* World = Enemy.GetWorld();
	if (!Player || !World)
	{
		return false;
	}
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(&Enemy);
	// The shooter and the player are both ignored, so a blocking hit means that something else
	// stands between them.
	Params.AddIgnoredActor(Player);
	FHitResult Hit;
	// The sphere gives the line a width: with a radius of 10, an obstacle 5 beside the centre line
	// blocks the sight although a thin trace would pass it.
	return !World->SweepSingleByChannel(
	    Hit, Gun.GetFireLocation(), Player->GetActorLocation(), FQuat::Identity, ECC_WorldDynamic,
	    FCollisionShape::MakeSphere(Gun.GetRangedAttackStats()->LOSSphereRadius), Params);
}

void USMonitorRangedEnemy::Seek(UBehaviorTreeComponent& OwnerComp, uint8*, float)
{
	FGunContext Context;
	if (GetGunContext(OwnerComp, Context) && IsInRange(*Context.Enemy, *Context.Gun) &&
	    HasLineOfSight(*Context.Enemy, *Context.Gun))
	{
		SetState(OwnerComp, EEnemyState::Attack);
	}
}

void USMonitorRangedEnemy::Attack(UBehaviorTreeComponent& OwnerComp, uint8*, float)
{
	FGunContext Context;
	if (!GetGunContext(OwnerComp, Context))
	{
		return;
	}
	// Reset before the range test, so the count restarts even on the tick that falls back to Seek.
	FireTimer = 0.0f;
	if (!IsInRange(*Context.Enemy, *Context.Gun) || !HasLineOfSight(*Context.Enemy, *Context.Gun))
	{
		SetState(OwnerComp, EEnemyState::Seek);
	}
}

void USMonitorRangedEnemy::Strafe(UBehaviorTreeComponent& OwnerComp, uint8*, float DeltaSeconds)
{
	FGunContext Context;
	if (!GetGunContext(OwnerComp, Context))
	{
		return;
	}
	FireTimer += DeltaSeconds;
	// The timer is left running: every later Strafe tick decides again until an Attack tick restarts it.
	if (FireTimer >= 1.0f / Context.Gun->GetRangedAttackStats()->FireRate)
	{
		// Range is not tested here; if the player is too far away, the next Attack tick puts the
		// state back to Seek.
		SetState(OwnerComp, HasLineOfSight(*Context.Enemy, *Context.Gun) ? EEnemyState::Attack : EEnemyState::Seek);
	}
}

void USMonitorRangedEnemy::Damaged(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FGunContext Context;
	if (!GetGunContext(OwnerComp, Context))
	{
		return;
	}
	FRangedAttackStats& Stats = *Context.Gun->GetRangedAttackStats();
	Stats.bAimAtPlayer = false;
	if (AdvanceHitstop(OwnerComp, NodeMemory, DeltaSeconds))
	{
		// Damaged does not change LastState, so the enemy resumes the Seek, Attack or Strafe that
		// the hit interrupted.
		SetState(OwnerComp, static_cast<EEnemyState>(GetMonitorMemory(NodeMemory).LastState));
		Stats.bAimAtPlayer = true;
	}
}

FString USMonitorRangedEnemy::GetStaticDescription() const
{
	return DescribeKeys(TEXT("Blackboard Key: %s\nDamage Flag key: %s\nHitstop Duration: %.02f"));
}
