/*
 * Builds the navigation, trees and tanks that the tank task tests share, and reads back how a task
 * ended and where its enemy is heading. A tree made here writes the task's result to the enemy's
 * state on the blackboard, from which the outcome is later read, so a test needs no hook into the
 * task itself.
 */
#include "TankTaskTestWorld.h"

#include "AIController.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "Components/BoxComponent.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/BP_TankEnemy.h"
#include "NavMeshBoundsVolume.h"
#include "NavigationSystem.h"

void TankTaskTestWorld::SetUp()
{
	EnemyKindTestWorld::SetUp();
	Bounds = GetWorld()->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), AwayFromPlayer);
	// The extent is a half size: 1500 gives an area 3000 units wide. It is set before the rebuild,
	// which reads these bounds.
	Bounds->GetBrushComponent()->SetBoxExtent(FVector(NavigationHalfSize, NavigationHalfSize, 300.0f));
	RebuildNavigation();
}

void TankTaskTestWorld::RebuildNavigation() const
{
	UNavigationSystemV1::GetCurrent(GetWorld())->OnNavigationBoundsUpdated(Bounds);
}

UBehaviorTree* TankTaskTestWorld::MakeOutcomeTree(UBTTaskNode* Task)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>();
	UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
	// The selector tries Success first. If Task succeeds, the Strafe marker runs and the selector
	// is done; if Task fails, the sequence stops before that marker and the selector goes on to
	// the Stunned one. The two states serve here as plain result marks.
	UBTComposite_Selector* Outcome = NewObject<UBTComposite_Selector>(Tree);
	UBTComposite_Sequence* Success = NewObject<UBTComposite_Sequence>(Tree);
	Success->AddChild(Task);
	Success->AddChild(MakeStateMarker(EEnemyState::Strafe, Tree));
	Outcome->AddChild(Success);
	Outcome->AddChild(MakeStateMarker(EEnemyState::Stunned, Tree));
	Root->AddChild(Outcome);
	FinishWaitingTree(*Tree, *Root);
	return Tree;
}

ETankTaskOutcome TankTaskTestWorld::GetOutcome(const APawn& Enemy)
{
	switch (static_cast<EEnemyState>(GetState(Enemy)))
	{
	case EEnemyState::Strafe:
		return EOutcome::Succeeded;
	case EEnemyState::Stunned:
		return EOutcome::Failed;
	// Any other state counts as running, including the one the enemy had before a marker was
	// reached.
	default:
		return EOutcome::Running;
	}
}

ABP_TankEnemy* TankTaskTestWorld::SpawnTank(const FVector& Location, UBehaviorTree* Tree) const
{
	const FTransform Transform(Location);
	// Spawning is deferred so that the tree is set before play begins for the tank. A null tree is
	// allowed.
	ABP_TankEnemy* Tank = GetWorld()->SpawnActorDeferred<ABP_TankEnemy>(ABP_TankEnemy::StaticClass(), Transform);
	Tank->BT = Tree;
	Tank->FinishSpawning(Transform);
	return Tank;
}

bool TankTaskTestWorld::GetMoveGoal(const APawn& Enemy, FVector& OutGoal)
{
	const AAIController* Controller = Cast<AAIController>(Enemy.GetController());
	const UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	if (!PathFollowing || PathFollowing->GetStatus() != EPathFollowingStatus::Moving || !PathFollowing->GetPath())
	{
		// OutGoal is left as it was, so callers must check the result before they use it.
		return false;
	}
	OutGoal = PathFollowing->GetPath()->GetEndLocation();
	return true;
}

uint32 TankTaskTestWorld::GetMoveId(const APawn& Enemy)
{
	const AAIController* Controller = Cast<AAIController>(Enemy.GetController());
	// 0 stands for no AI controller as well as for no move request.
	return Controller ? Controller->GetCurrentMoveRequestID().GetID() : 0;
}
