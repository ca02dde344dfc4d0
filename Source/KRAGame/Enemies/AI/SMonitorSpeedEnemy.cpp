/*
 * Switches a speed enemy from seeking to attacking once the player is inside its jump radius, with
 * facing on while farther away, and with movement stopped and facing off at the switch.
 */
#include "Enemies/AI/SMonitorSpeedEnemy.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/SpeedEnemy.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(USMonitorSpeedEnemy, KRAGAME_PACKAGE)

void USMonitorSpeedEnemy::Seek(UBehaviorTreeComponent& OwnerComp, uint8*, float)
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	ASpeedEnemy* Enemy = EnemyTreeContext::GetEnemy<ASpeedEnemy>(OwnerComp);
	const APawn* Player = GetPlayer(OwnerComp);
	if (!Controller || !Enemy || !Player)
	{
		return;
	}
	// Only a distance above the radius keeps it seeking: with a radius of 500, exactly 500 already
	// attacks.
	if (FVector::DistSquared(Enemy->GetActorLocation(), Player->GetActorLocation()) >
	    FMath::Square(Enemy->JumpAttackRadius))
	{
		Enemy->SetFacingEnabled(true);
		return;
	}
	Controller->StopMovement();
	Enemy->SetFacingEnabled(false);
	SetState(OwnerComp, EEnemyState::Attack);
}

FString USMonitorSpeedEnemy::GetStaticDescription() const
{
	return DescribeKeys(TEXT("Blackboard Key: %s\nDamaged Flag Key: %s\nHitstopDuration: %.02f"));
}
