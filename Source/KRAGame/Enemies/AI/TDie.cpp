/*
 * Deals the enemy one huge hit in which it is its own damage causer, and reports success whether
 * or not there was a pawn to take it.
 */
#include "Enemies/AI/TDie.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Engine/DamageEvents.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UTDie, KRAGAME_PACKAGE)

namespace
{
constexpr float LethalDamage = 1000000.0f;
} // namespace

EBTNodeResult::Type UTDie::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	if (APawn* Enemy = EnemyTreeContext::GetEnemy<APawn>(OwnerComp))
	{
		Enemy->TakeDamage(LethalDamage, FDamageEvent(), Controller, Enemy);
	}
	return EBTNodeResult::Succeeded;
}
