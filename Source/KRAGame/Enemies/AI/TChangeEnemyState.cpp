#include "Enemies/AI/TChangeEnemyState.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UTChangeEnemyState, KRAGAME_PACKAGE)

namespace
{
const TCHAR* GetStateName(EEnemyState State)
{
	switch (State)
	{
	case EEnemyState::Seek:
		return TEXT("EEnemyState::Seek");
	case EEnemyState::Attack:
		return TEXT("EEnemyState::Attack");
	case EEnemyState::Strafe:
		return TEXT("EEnemyState::Strafe");
	case EEnemyState::Retreat:
		return TEXT("EEnemyState::Retreat");
	case EEnemyState::Stunned:
		return TEXT("EEnemyState::Stunned");
	case EEnemyState::Damaged:
		return TEXT("EEnemyState::Damaged");
	}
	return TEXT("");
}
} // namespace

void UTChangeEnemyState::InitializeFromAsset(UBehaviorTree& Asset)
{
	if (const UBlackboardData* Blackboard = Asset.BlackboardAsset.Get())
	{
		EnemyStateKey.ResolveSelectedKey(*Blackboard);
	}
}

EBTNodeResult::Type UTChangeEnemyState::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsEnum(EnemyStateKey.SelectedKeyName, static_cast<uint8>(NewState));
	}
	return EBTNodeResult::Succeeded;
}

FString UTChangeEnemyState::GetStaticDescription() const
{
	const FString KeyName = EnemyStateKey.SelectedKeyType == EBlackboardKeyType::Enum
	                            ? EnemyStateKey.SelectedKeyName.ToString()
	                            : FString(TEXT("invalid"));
	return FString::Printf(TEXT("Enemy State Key: %s\nSet To: %s"), *KeyName, GetStateName(NewState));
}
