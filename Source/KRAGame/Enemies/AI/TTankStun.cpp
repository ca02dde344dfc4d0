/*
 * Spins an enemy on the spot with its aiming off. ExecuteTask draws one signed rate and keeps it
 * in node memory; TickTask turns body and turret by that rate times the frame time. Nothing here
 * finishes the task, so AbortTask is where facing and aiming are switched back on.
 */
#include "Enemies/AI/TTankStun.h"

#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/TankMoves.h"
#include "Enemies/LargeEnemy.h"
#include "Enemies/RangedEnemy.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UTTankStun, KRAGAME_PACKAGE)

namespace
{
// The turret turns against the body at the body's own rate in the world.
constexpr float TurretCounterTurn = -2.0f;
} // namespace

UTTankStun::UTTankStun()
{
	bNotifyTick = true;
}

uint16 UTTankStun::GetInstanceMemorySize() const
{
	return sizeof(FTankStunMemory);
}

EBTNodeResult::Type UTTankStun::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	float Rate = SpinSpeed + TankMoves::DrawDeviation(RandomDeviation);
	if (URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName).GetFraction() <= 0.5f)
	{
		Rate = -Rate;
	}
	CastInstanceNodeMemory<FTankStunMemory>(NodeMemory)->SpinRate = Rate;
	SetAiming(OwnerComp, false);
	return EBTNodeResult::InProgress;
}

void UTTankStun::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	APawn* Enemy = Controller ? Controller->GetPawn() : nullptr;
	if (!Enemy)
	{
		return;
	}
	// Repeated each tick, so a move requested meanwhile does not carry the enemy off while it
	// spins.
	Controller->StopMovement();
	const float Turn = DeltaSeconds * CastInstanceNodeMemory<FTankStunMemory>(NodeMemory)->SpinRate;
	FRotator Rotation = Enemy->GetActorRotation();
	Rotation.Yaw += Turn;
	Enemy->SetActorRotation(Rotation);
	const ARangedEnemy* Ranged = Cast<ARangedEnemy>(Enemy);
	if (UStaticMeshComponent* Turret = Ranged ? Ranged->GetTurretMeshComponent() : nullptr)
	{
		// Read after the body has turned. At 90 degrees per second and 0.1 s the body turns by 9,
		// taking an attached turret along; the added -18 leaves the turret at -9 in the world.
		FRotator TurretRotation = Turret->GetComponentRotation();
		TurretRotation.Yaw += TurretCounterTurn * Turn;
		Turret->SetWorldRotation(TurretRotation);
	}
}

EBTNodeResult::Type UTTankStun::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	SetAiming(OwnerComp, true);
	return EBTNodeResult::Aborted;
}

FString UTTankStun::GetStaticDescription() const
{
	return FString::Printf(TEXT("Spin Speed: %.02f\nRandom Deviation: %.02f\n"), SpinSpeed, RandomDeviation);
}

void UTTankStun::SetAiming(UBehaviorTreeComponent& OwnerComp, bool bEnabled)
{
	ABaseEnemy* Enemy = EnemyTreeContext::GetEnemy<ABaseEnemy>(OwnerComp);
	if (!Enemy)
	{
		return;
	}
	Enemy->SetFacingEnabled(bEnabled);
	// Ranged and large enemies have stats to switch; for another kind the pointer stays null and
	// only facing changes.
	FRangedAttackStats* Stats = nullptr;
	if (ARangedEnemy* Ranged = Cast<ARangedEnemy>(Enemy))
	{
		Stats = Ranged->GetRangedAttackStats();
	}
	else if (ALargeEnemy* Large = Cast<ALargeEnemy>(Enemy))
	{
		Stats = Large->GetRangedAttackStats();
	}
	if (Stats)
	{
		Stats->bAimAtPlayer = bEnabled;
	}
}
