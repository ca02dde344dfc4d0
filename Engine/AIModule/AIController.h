#pragma once

#include "AITypes.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;

// A controller that thinks for its pawn: it runs a behaviour tree on a blackboard, both made on first use and owned
// by the controller, so that stopping the logic or losing the pawn ends what the tree was doing.
//
// It moves its pawn through its path-following component ("PathFollowingComponent", whose class a subclass may swap
// for UCrowdFollowingComponent). A move's end reaches OnMoveCompleted and the brain, as AIMessage_MoveFinished with
// the move's id, on a later update than the MoveTo that started it.
class AAIController : public AController
{
	DECLARE_CLASS_BODY(AAIController, AController)

public:
	AAIController();
	explicit AAIController(const FObjectInitializer& Initializer);

	// Starts the tree, first giving the controller a blackboard for the tree's blackboard asset; false when the
	// tree is missing or has no root.
	virtual bool RunBehaviorTree(UBehaviorTree* BTAsset);
	// Makes the blackboard for an asset, or re-initialises the existing one; false without an asset.
	bool UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent);

	UBrainComponent* GetBrainComponent() const { return BrainComponent.Get(); }
	UBlackboardComponent* GetBlackboardComponent() const { return Blackboard.Get(); }

	// A pawn that goes takes its controller's thinking with it.
	void PawnPendingDestroy(APawn* InPawn) override;

	// Failed without a pawn, a goal, a goal on the navigation mesh or a path to it (a partial one, when the request
	// allows it); AlreadyAtGoal when the pawn stands there (the move then ends as Success on the next update);
	// otherwise the pawn follows the path. Either accepted request ends the move under way as Aborted.
	FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr);
	// Ends the move under way as Aborted.
	void StopMovement() override;
	EPathFollowingStatus::Type GetMoveStatus() const;
	FAIRequestID GetCurrentMoveRequestID() const;
	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent.Get(); }

	static const FName PathFollowingComponentName;

protected:
	void OnUnPossess() override;
	// Every move's end, as its path following announces it.
	virtual void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result);

	TObjectPtr<UBrainComponent> BrainComponent;
	TObjectPtr<UBlackboardComponent> Blackboard;
	TObjectPtr<UPathFollowingComponent> PathFollowingComponent;
};
