/*
 * Writes a configured enemy state to the blackboard as a task that completes at once, so a monitor
 * service using the same key finds it at its next tick; the name lookup serves only the node's
 * description.
 */
#include "Enemies/AI/TChangeEnemyState.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_CLASS(UTChangeEnemyState, KRAGAME_PACKAGE)

namespace
{
// The value's name as the enumeration registers it.
FString GetStateName(EEnemyState State)
{
	const FReflectedType* Enum = FReflectedTypeRegistry::Get().FindEnum(TEXT("EEnemyState"));
	const int32 Index = static_cast<int32>(State);
	// The enum value doubles as the index into the registered names, so these must stand in value
	// order without gaps. An unregistered enum or an index out of range gives an empty string.
	return Enum && Enum->ValueNames.IsValidIndex(Index) ? Enum->ValueNames[Index] : FString();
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
	// Success is reported even without a blackboard, so a sequence goes on either way.
	return EBTNodeResult::Succeeded;
}

FString UTChangeEnemyState::GetStaticDescription() const
{
	const FString KeyName = EnemyStateKey.SelectedKeyType == EBlackboardKeyType::Enum
	                            ? EnemyStateKey.SelectedKeyName.ToString()
	                            : FString(TEXT("invalid"));
	return FString::Printf(TEXT("Enemy State Key: %s\nSet To: %s"), *KeyName, *GetStateName(NewState));
}
