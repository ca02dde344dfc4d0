/*
 * Moves a melee enemy from seeking to attacking by a line trace along its facing, and holds it in
 * place with facing switched off while a hit-stop runs. Both handlers are called from the base
 * class's tick and pass their result on by writing the state key.
 */
#include "Enemies/AI/SMonitorMeleeEnemy.h"

#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/MeleeEnemy.h"
#include "Engine/World.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(USMonitorMeleeEnemy, KRAGAME_PACKAGE)

void USMonitorMeleeEnemy::Seek(UBehaviorTreeComponent& OwnerComp, uint8*, float)
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	const APawn* Player = GetPlayer(OwnerComp);
	UWorld* World = Enemy ? Enemy->GetWorld() : nullptr;
	if (!Controller || !Enemy || !Player || !World)
	{
		return;
	}
	const FVector Start = Enemy->GetActorLocation();
	const FVector End = Start + Enemy->GetActorForwardVector() * Enemy->MeleeAttackRange;
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Enemy);
	FHitResult Hit;
	// The player must be the first blocking hit, so an obstacle in between keeps the enemy
	// seeking. With a range of 200 the trace can reach a player 150 ahead, but not one 250 ahead.
	if (World->LineTraceSingleByChannel(Hit, Start, End, ECC_WorldDynamic, Params) && Hit.GetActor() == Player)
	{
		Controller->StopMovement();
		SetState(OwnerComp, EEnemyState::Attack);
	}
}

void USMonitorMeleeEnemy::Damaged(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	if (!Enemy)
	{
		return;
	}
	Enemy->SetFacingEnabled(false);
	if (AdvanceHitstop(OwnerComp, NodeMemory, DeltaSeconds))
	{
		// The return is to Seek whatever state the hit interrupted; LastState is not used here.
		SetState(OwnerComp, EEnemyState::Seek);
		Enemy->SetFacingEnabled(true);
	}
}

FString USMonitorMeleeEnemy::GetStaticDescription() const
{
	return DescribeKeys(TEXT("Blackboard Key: %s\nDamaged Flag Key: %s\nHitstopDuration: %.02f"));
}
