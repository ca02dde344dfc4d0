/*
 * Strikes the player at most once, at the start, then holds until a timer ends the attack.
 * ExecuteTask turns facing off, tests the hitbox and sets the timer; OnAttackFinished turns facing
 * on again and reports success. The two share the tree component through node memory, which also
 * keeps the timer handle that AbortTask needs to clear the timer.
 */
#include "Enemies/AI/T_MeleeAttack.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/AI/MeleeStrike.h"
#include "Enemies/MeleeEnemy.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "KRAGame.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UT_MeleeAttack, KRAGAME_PACKAGE)

uint16 UT_MeleeAttack::GetInstanceMemorySize() const
{
	return sizeof(FTimedMeleeAttackMemory);
}

EBTNodeResult::Type UT_MeleeAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FTimedMeleeAttackMemory& Memory = *CastInstanceNodeMemory<FTimedMeleeAttackMemory>(NodeMemory);
	// OnAttackFinished gets only the node memory, so it finds its way back to the tree through
	// this pointer.
	Memory.OwnerComp = &OwnerComp;
	AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	if (!EnemyTreeContext::GetController(OwnerComp) || !Enemy)
	{
		return EBTNodeResult::Failed;
	}
	// Comes after the checks, so a failed start leaves facing as it was.
	Enemy->SetFacingEnabled(false);
	ACharacter* Player = MeleeStrike::GetPlayerCharacter(*Enemy);
	if (Player && MeleeStrike::IsInHitbox(*Enemy, *Player))
	{
		MeleeStrike::DamagePlayer(*Enemy, *Player);
	}
	// Runs on a hit and on a miss alike.
	Enemy->MeleeAttackFeedback();
	// The timer is bound to this activation of the task, so it cannot reach the memory once the task has gone; a
	// duration of zero or less sets none and the task waits for the tree to abort it.
	OwnerComp.SetNodeTimer(
	    *this, Memory.TimerHandle,
	    [this](UBehaviorTreeComponent&, uint8* TimerMemory) { OnAttackFinished(TimerMemory); },
	    Enemy->MeleeAttackDuration);
	return EBTNodeResult::InProgress;
}

void UT_MeleeAttack::OnAttackFinished(uint8* NodeMemory) const
{
	FTimedMeleeAttackMemory& Memory = *CastInstanceNodeMemory<FTimedMeleeAttackMemory>(NodeMemory);
	UBehaviorTreeComponent* OwnerComp = Memory.OwnerComp;
	if (!OwnerComp)
	{
		return;
	}
	if (!EnemyTreeContext::GetController(*OwnerComp))
	{
		FinishLatentTask(*OwnerComp, EBTNodeResult::Failed);
		return;
	}
	if (AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(*OwnerComp))
	{
		Enemy->SetFacingEnabled(true);
	}
	FinishLatentTask(*OwnerComp, EBTNodeResult::Succeeded);
}

EBTNodeResult::Type UT_MeleeAttack::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FTimedMeleeAttackMemory& Memory = *CastInstanceNodeMemory<FTimedMeleeAttackMemory>(NodeMemory);
	const UWorld* World = OwnerComp.GetWorld();
	if (Memory.TimerHandle.IsValid())
	{
		if (World && World->GetTimerManager().TimerExists(Memory.TimerHandle))
		{
			World->GetTimerManager().ClearTimer(Memory.TimerHandle);
		}
		// With the handle reset, a second abort does not look for the old timer.
		Memory.TimerHandle.Invalidate();
	}
	return EBTNodeResult::Failed;
}
