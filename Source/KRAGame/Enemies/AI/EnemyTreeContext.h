#pragma once

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Pawn.h"

// What the enemies' tree nodes act on: the tree's AI controller and the enemy it controls.
namespace EnemyTreeContext
{
inline AAIController* GetController(const UBehaviorTreeComponent& OwnerComp)
{
	return OwnerComp.GetAIOwner();
}

// The controlled pawn when it is of the kind asked for; none without a controller.
template <typename T> T* GetEnemy(const UBehaviorTreeComponent& OwnerComp)
{
	const AAIController* Controller = GetController(OwnerComp);
	return Controller ? Cast<T>(Controller->GetPawn()) : nullptr;
}
} // namespace EnemyTreeContext
