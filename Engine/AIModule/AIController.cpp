/*
 * Drives a pawn in two ways: it hands move requests to a path-following component, and it runs a
 * behaviour tree on a blackboard. A move request is checked and given a path before it is passed
 * on; its end comes back through OnMoveCompleted and goes out as a message that a waiting task can
 * hear. RunBehaviorTree prepares the blackboard before it starts the tree. Losing the pawn stops
 * the logic first and the move second.
 */
#include "AIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(AAIController, "/Script/AIModule")

AAIController::AAIController() : AAIController(*FObjectInitializer::GetCurrent()) {}

const FName AAIController::PathFollowingComponentName(TEXT("PathFollowingComponent"));

AAIController::AAIController(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PathFollowingComponent = CreateDefaultSubobject<UPathFollowingComponent>(PathFollowingComponentName);
	PathFollowingComponent->OnRequestFinished.AddUObject(this, &AAIController::OnMoveCompleted);
}

// Each failing check returns Result as it was made, Failed with an id of 0, before the path
// following is asked for a move, so a refused request leaves a move under way alone.
FPathFollowingRequestResult AAIController::MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath)
{
	FPathFollowingRequestResult Result;
	UPathFollowingComponent* PathFollowing = PathFollowingComponent.Get();
	const APawn* MyPawn = GetPawn();
	const UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld());
	if (!MyPawn || !PathFollowing || !NavSys || !MoveRequest.IsValid())
	{
		return Result;
	}
	// A copy, because projection may replace the goal location and the caller's request is const.
	// Actor goals are not projected.
	FAIMoveRequest Request = MoveRequest;
	if (!Request.IsMoveToActorRequest() && Request.IsProjectingGoal())
	{
		FNavLocation Projected;
		if (!NavSys->ProjectPointToNavigation(Request.GetGoalLocation(), Projected))
		{
			return Result;
		}
		Request.SetGoalLocation(Projected.Location);
	}
	// Tested before the path search, so a pawn already at its goal needs no path; OutPath then
	// stays untouched.
	if (PathFollowing->HasReached(Request))
	{
		Result.MoveId = PathFollowing->RequestMoveWithImmediateFinish(EPathFollowingResult::Success);
		Result.Code = EPathFollowingRequestResult::AlreadyAtGoal;
		return Result;
	}
	const FPathFindingResult Found = NavSys->FindPathSync(
	    FPathFindingQuery{MyPawn->GetActorLocation(), Request.GetDestination(), Request.IsUsingPartialPaths()});
	if (!Found.IsSuccessful())
	{
		return Result;
	}
	if (OutPath)
	{
		*OutPath = Found.Path;
	}
	Result.MoveId = PathFollowing->RequestMove(Request, Found.Path);
	Result.Code = EPathFollowingRequestResult::RequestSuccessful;
	return Result;
}

void AAIController::StopMovement()
{
	if (UPathFollowingComponent* PathFollowing = PathFollowingComponent.Get())
	{
		PathFollowing->AbortMove();
	}
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
	const UPathFollowingComponent* PathFollowing = PathFollowingComponent.Get();
	return PathFollowing ? PathFollowing->GetStatus() : EPathFollowingStatus::Idle;
}

FAIRequestID AAIController::GetCurrentMoveRequestID() const
{
	const UPathFollowingComponent* PathFollowing = PathFollowingComponent.Get();
	return PathFollowing ? PathFollowing->GetCurrentRequestId() : FAIRequestID();
}

void AAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	FAIMessage::Send(this, FAIMessage(UBrainComponent::AIMessage_MoveFinished, this, RequestID, Result.IsSuccess()));
}

bool AAIController::RunBehaviorTree(UBehaviorTree* BTAsset)
{
	if (!BTAsset || !BTAsset->RootNode)
	{
		return false;
	}
	UBlackboardComponent* BlackboardComponent = Blackboard.Get();
	if (BTAsset->BlackboardAsset && !UseBlackboard(BTAsset->BlackboardAsset, BlackboardComponent))
	{
		return false;
	}
	// A brain of another class casts to null and is replaced by a new tree component; an existing
	// tree component is reused, and StartTree stops its old tree.
	UBehaviorTreeComponent* TreeComponent = Cast<UBehaviorTreeComponent>(BrainComponent.Get());
	if (!TreeComponent)
	{
		TreeComponent =
		    NewObject<UBehaviorTreeComponent>(this, UBehaviorTreeComponent::StaticClass(), FName(TEXT("BTComponent")));
		TreeComponent->RegisterComponent();
		BrainComponent = TreeComponent;
	}
	return TreeComponent->StartTree(*BTAsset);
}

bool AAIController::UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent)
{
	if (!BlackboardAsset)
	{
		return false;
	}
	if (!Blackboard)
	{
		Blackboard = NewObject<UBlackboardComponent>(this, UBlackboardComponent::StaticClass(),
		                                             FName(TEXT("BlackboardComponent")));
		Blackboard->RegisterComponent();
	}
	// Asking again for the same asset keeps the blackboard as it is; only a different asset
	// initialises it anew.
	if (Blackboard->GetBlackboardAsset() != BlackboardAsset)
	{
		Blackboard->InitializeBlackboard(*BlackboardAsset);
	}
	BlackboardComponent = Blackboard.Get();
	return true;
}

void AAIController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn != GetPawn())
	{
		return;
	}
	// Unpossessing comes first so that the tree and the move end before the controller is
	// destroyed.
	UnPossess();
	Destroy();
}

void AAIController::OnUnPossess()
{
	// Tasks act on the pawn through this controller; none may outlive the possession, nor may its move.
	if (UBrainComponent* Brain = BrainComponent.Get())
	{
		Brain->StopLogic(TEXT("Unpossessed"));
	}
	StopMovement();
	Super::OnUnPossess();
}
