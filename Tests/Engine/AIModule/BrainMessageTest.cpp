/*
 * Checks how a waiting task is finished by a message sent to its AI. A message must match the
 * awaited kind and request number, is handled on the tree's next tick, and counts only while the
 * task is active and still waiting. The tests share one tree in which the task that runs next
 * tells success from failure.
 */
#include "Engine/AIModule/BehaviorTree/BTTestFixture.h"

namespace
{
class BrainMessageTest : public BTTestFixture
{
protected:
	// Sequence: A waits for the end of move 7, then B.
	AAIController* StartWaitingAI()
	{
		// The selector makes both outcomes visible: when A succeeds the sequence goes on to B, and
		// when it fails the selector moves to Fallback.
		UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
		UBTComposite_Sequence* Sequence = MakeNode<UBTComposite_Sequence>(TEXT("Sequence"));
		UBTTestTask* A = MakeTask(TEXT("A"));
		A->bNotifyTick = false;
		A->WaitForMoveRequest = 7;
		UBTTestTask* B = MakeTask(TEXT("B"));
		B->bNotifyTick = false;
		Sequence->AddChild(A);
		Sequence->AddChild(B);
		Root->AddChild(Sequence);
		UBTTestTask* Fallback = MakeTask(TEXT("Fallback"));
		Fallback->bNotifyTick = false;
		Root->AddChild(Fallback);
		AAIController* Controller = StartAI();
		// Discards the entry of A's start, so tests begin with an empty log.
		TakeLog();
		return Controller;
	}
	static void SendMoveFinished(AAIController* Controller, uint32 RequestID, bool bSuccess)
	{
		FAIMessage::Send(Controller, FAIMessage(UBrainComponent::AIMessage_MoveFinished, nullptr, RequestID, bSuccess));
	}
};

TEST_F(BrainMessageTest, MoveFinishedEndsTheWaitingTaskByItsOutcomeOnTheNextTick)
{
	// The second pass starts another AI while the first still sits in B. The tasks do not tick, so
	// the first AI adds nothing to the log.
	for (const bool bSuccess : {true, false})
	{
		AAIController* Controller = StartWaitingAI();
		SendMoveFinished(Controller, 7, bSuccess);
		EXPECT_EQ(TakeLog(), "") << "a message never reaches the tree inside the call that sends it";
		TestWorld.StepFrames(1);
		EXPECT_EQ(TakeLog(), bSuccess ? "Execute B" : "Execute Fallback");
	}
}

TEST_F(BrainMessageTest, MessagesOfOtherRequestsOrKindsAreIgnored)
{
	AAIController* Controller = StartWaitingAI();
	// The first message has the right kind but request 3, the second has request 7 but another
	// kind. Matching on one of the two alone would end A.
	SendMoveFinished(Controller, 3, true);
	FAIMessage::Send(Controller, FAIMessage(FName(TEXT("SomethingElse")), nullptr, 7, true));
	TestWorld.StepFrames(2);
	EXPECT_EQ(TakeLog(), "");
	EXPECT_EQ(std::string(*TreeOf(Controller)->GetActiveTask()->NodeName), "A");
}

TEST_F(BrainMessageTest, MessageForATaskThatEndedIsIgnored)
{
	AAIController* Controller = StartWaitingAI();
	UBehaviorTreeComponent* Brain = TreeOf(Controller);
	UBTTaskNode* A = Brain->GetActiveTask();
	// Finishing A by hand leaves the answer to its move outstanding.
	A->FinishLatentTask(*Brain, EBTNodeResult::Succeeded);
	TestWorld.StepFrames(1);
	EXPECT_EQ(TakeLog(), "Execute B");
	// B does not wait for move 7; the late answer to A's move must not end it.
	SendMoveFinished(Controller, 7, false);
	// Were the failure to reach B, the sequence would fail and "Execute Fallback" would be logged.
	TestWorld.StepFrames(2);
	EXPECT_EQ(TakeLog(), "");
	EXPECT_EQ(std::string(*Brain->GetActiveTask()->NodeName), "B");
}

TEST_F(BrainMessageTest, StoppedWaitHearsNothing)
{
	AAIController* Controller = StartWaitingAI();
	UBehaviorTreeComponent* Brain = TreeOf(Controller);
	// Ends the wait but not the task: A stays active, so a success that still got through would
	// show as "Execute B".
	Brain->GetActiveTask()->StopWaitingForMessages(*Brain);
	SendMoveFinished(Controller, 7, true);
	TestWorld.StepFrames(2);
	EXPECT_EQ(TakeLog(), "");
}
} // namespace
