#pragma once

#include "GameFramework/Controller.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;

// A controller that thinks for its pawn: it runs a behaviour tree on a blackboard, both made on first use and owned
// by the controller, so that stopping the logic or losing the pawn ends what the tree was doing.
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

protected:
	void OnUnPossess() override;

	TObjectPtr<UBrainComponent> BrainComponent;
	TObjectPtr<UBlackboardComponent> Blackboard;
};
