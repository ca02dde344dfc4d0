#pragma once

#include "BTTestTypes.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

// A world with AI pawns and a tree asset on a small blackboard (a bool "Flag", an enum "State", a float "Stun"),
// built node by node by each test.
class BTTestFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		GBTTestLog.Reset();
		GTestMoveFinished.Clear();
		Blackboard->AddKey(FName(TEXT("Flag")), EBlackboardKeyType::Bool);
		Blackboard->AddKey(FName(TEXT("State")), EBlackboardKeyType::Enum);
		Blackboard->AddKey(FName(TEXT("Stun")), EBlackboardKeyType::Float);
		Tree->BlackboardAsset = Blackboard;
	}
	void TearDown() override { GTestMoveFinished.Clear(); }

	template <typename T> T* MakeNode(const TCHAR* Name)
	{
		T* Node = NewObject<T>(Tree);
		Node->NodeName = Name;
		return Node;
	}
	UBTTestTask* MakeTask(const TCHAR* Name, EBTNodeResult::Type ExecuteResult = EBTNodeResult::InProgress)
	{
		UBTTestTask* Task = MakeNode<UBTTestTask>(Name);
		Task->ExecuteResult = ExecuteResult;
		return Task;
	}
	UBTDecorator_Blackboard* MakeFlagDecorator(EBTFlowAbortMode::Type Mode)
	{
		UBTDecorator_Blackboard* Decorator = MakeNode<UBTDecorator_Blackboard>(TEXT("FlagSet"));
		Decorator->BlackboardKey.SelectedKeyName = FName(TEXT("Flag"));
		Decorator->FlowAbortMode = Mode;
		return Decorator;
	}
	template <typename T> T* MakeRoot()
	{
		T* Root = MakeNode<T>(TEXT("Root"));
		Tree->RootNode = Root;
		return Root;
	}

	AAIController* SpawnAI()
	{
		AAITestPawn* Pawn = TestWorld.World->SpawnActor<AAITestPawn>(AAITestPawn::StaticClass());
		return Pawn ? Pawn->GetController<AAIController>() : nullptr;
	}
	// An AI running the tree, with the flag key set as asked before the tree starts.
	AAIController* StartAI(bool bFlag = false)
	{
		AAIController* Controller = SpawnAI();
		UBlackboardComponent* BlackboardComponent = nullptr;
		Controller->UseBlackboard(Blackboard, BlackboardComponent);
		BlackboardComponent->SetValueAsBool(FName(TEXT("Flag")), bFlag);
		EXPECT_TRUE(Controller->RunBehaviorTree(Tree));
		return Controller;
	}
	static UBehaviorTreeComponent* TreeOf(const AAIController* Controller)
	{
		return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
	}
	// The log so far, as one line, and a fresh log from here on.
	static std::string TakeLog()
	{
		std::string Line;
		for (const FString& Entry : GBTTestLog)
		{
			Line += (Line.empty() ? "" : ", ") + std::string(*Entry);
		}
		GBTTestLog.Reset();
		return Line;
	}

	FTestWorld TestWorld{TEXT("/Game/Tests/BehaviorTreeWorld")};
	UBlackboardData* const Blackboard = NewObject<UBlackboardData>();
	UBehaviorTree* const Tree = NewObject<UBehaviorTree>();
};
