/*
 * Passes the bInvincible setting to the health component of the controlled enemy and succeeds at
 * once, even when there is no enemy or no health component.
 */
#include "Enemies/AI/TSetInvincibility.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/BaseEnemy.h"
#include "Framework/HealthComponent.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UTSetInvincibility, KRAGAME_PACKAGE)

EBTNodeResult::Type UTSetInvincibility::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	const ABaseEnemy* Enemy = EnemyTreeContext::GetEnemy<ABaseEnemy>(OwnerComp);
	if (UHealthComponent* Health = Enemy ? Enemy->GetHealthComponent() : nullptr)
	{
		Health->SetInvincible(bInvincible);
	}
	return EBTNodeResult::Succeeded;
}
