/*
 * Declares a task that needs no node memory, because it sets one blackboard key and finishes
 * within ExecuteTask.
 */
#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Enemies/EnemyState.h"

// Puts the enemy into a state of the tree's choosing.
UCLASS()
class UTChangeEnemyState : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTChangeEnemyState, UBTTaskNode)

public:
	void InitializeFromAsset(UBehaviorTree& Asset) override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	FString GetStaticDescription() const override;

	// Has to select an enum key; a key of another type is described as invalid.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FBlackboardKeySelector EnemyStateKey;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EEnemyState NewState = EEnemyState::Seek;
};
