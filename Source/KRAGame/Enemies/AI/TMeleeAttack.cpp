/*
 * Strikes once at the start of the task and then waits out the attack's duration. ExecuteTask
 * switches facing off, checks the hitbox and deals the damage with feedback and sound, while
 * TickTask only counts time and finishes. The timed end and an abort both go through FinishAttack,
 * which switches facing on again.
 */
#include "Enemies/AI/TMeleeAttack.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/MeleeStrike.h"
#include "Enemies/MeleeEnemy.h"
#include "GameFramework/Character.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(UTMeleeAttack, KRAGAME_PACKAGE)

UTMeleeAttack::UTMeleeAttack()
{
	bNotifyTick = true;
}

uint16 UTMeleeAttack::GetInstanceMemorySize() const
{
	return sizeof(FMeleeAttackMemory);
}

EBTNodeResult::Type UTMeleeAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	// Node memory can still hold the time of the previous attack, which would end this one too
	// early.
	CastInstanceNodeMemory<FMeleeAttackMemory>(NodeMemory)->Elapsed = 0.0f;
	AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	if (!EnemyTreeContext::GetController(OwnerComp) || !Enemy)
	{
		return EBTNodeResult::Failed;
	}
	Enemy->SetFacingEnabled(false);
	ACharacter* Player = MeleeStrike::GetPlayerCharacter(*Enemy);
	// Without a hitbox or a player the attack only runs out its time.
	if (!Enemy->GetHitboxComponent() || !Player)
	{
		return EBTNodeResult::InProgress;
	}
	// A miss fails the task at once, with no damage, sound or waiting time.
	if (!MeleeStrike::IsInHitbox(*Enemy, *Player))
	{
		return EBTNodeResult::Failed;
	}
	MeleeStrike::DamagePlayer(*Enemy, *Player);
	Enemy->MeleeAttackFeedback();
	if (Enemy->MeleeAttackSound)
	{
		UGameplayStatics::PlaySoundAtLocation(Enemy, Enemy->MeleeAttackSound.Get(), Enemy->GetActorLocation(),
		                                      FRotator::ZeroRotator, 1.0f, 1.0f, 0.0f);
	}
	return EBTNodeResult::InProgress;
}

void UTMeleeAttack::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FMeleeAttackMemory& Memory = *CastInstanceNodeMemory<FMeleeAttackMemory>(NodeMemory);
	Memory.Elapsed += DeltaSeconds;
	const AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	// With a duration of 0.5 and ticks of 0.2 the clock reads 0.2, 0.4 and 0.6, so the attack ends
	// on the third tick.
	if (Enemy && Memory.Elapsed >= Enemy->MeleeAttackDuration)
	{
		FinishAttack(OwnerComp);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

EBTNodeResult::Type UTMeleeAttack::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	FinishAttack(OwnerComp);
	return EBTNodeResult::Aborted;
}

void UTMeleeAttack::FinishAttack(UBehaviorTreeComponent& OwnerComp) const
{
	if (AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp))
	{
		Enemy->SetFacingEnabled(true);
	}
}
