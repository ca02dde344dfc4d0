#include "AIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(AAIController, "/Script/AIModule")

AAIController::AAIController() : AAIController(*FObjectInitializer::GetCurrent()) {}

AAIController::AAIController(const FObjectInitializer& Initializer) : Super(Initializer) {}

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
	UnPossess();
	Destroy();
}

void AAIController::OnUnPossess()
{
	// Tasks act on the pawn through this controller; none may outlive the possession.
	if (UBrainComponent* Brain = BrainComponent.Get())
	{
		Brain->StopLogic(TEXT("Unpossessed"));
	}
	Super::OnUnPossess();
}
