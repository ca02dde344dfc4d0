#pragma once

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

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

// The player the enemies fight: the pawn of the world's first player controller.
inline APawn* GetFirstPlayerPawn(const UObject& WorldContext)
{
	const UWorld* World = WorldContext.GetWorld();
	const APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}
} // namespace EnemyTreeContext
