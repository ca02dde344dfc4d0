/*
 * Stuns an enemy by writing to its AI controller's blackboard; a victim without one is left alone
 * after the base class's handling.
 */
#include "Framework/StunDamageType.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyState.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UStunDamageType, KRAGAME_PACKAGE)

void UStunDamageType::OnApplied(TWeakObjectPtr<AActor> Victim) const
{
	Super::OnApplied(Victim);
	const ABaseEnemy* Enemy = Cast<ABaseEnemy>(Victim.Get());
	const AAIController* AI = Enemy ? Cast<AAIController>(Enemy->GetController()) : nullptr;
	UBlackboardComponent* Blackboard = AI ? AI->GetBlackboardComponent() : nullptr;
	if (!Blackboard)
	{
		return;
	}
	// No timer runs here: the duration is only handed over, and a new hit overwrites it instead of
	// adding to it.
	Blackboard->SetValueAsEnum(Enemy->EnemyStateBlackboardKey, static_cast<uint8>(EEnemyState::Stunned));
	Blackboard->SetValueAsFloat(Enemy->StunnedBlackboardKey, StunDuration);
}
