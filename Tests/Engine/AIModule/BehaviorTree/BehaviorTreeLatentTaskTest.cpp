#include "BTTestFixture.h"

namespace
{
struct FLatentFinishCase
{
	const char* Name;
	ETestFinish Finish;
	// Frames stepped after the start before the next task runs.
	int32 FramesUntilNext;
	// What the task logged before the next one ran.
	const char* Expected;
};

class LatentFinishTest : public BTTestFixture, public ::testing::WithParamInterface<FLatentFinishCase>
{
};

// A finish inside ExecuteTask moves on at once; one from the third tick is handled on the tick after it. A timer of
// 0.25 s set before the first frame counts from that frame's timer phase, fires in frame 16 and is handled on the
// tree's tick in frame 17.
const FLatentFinishCase LatentFinishCases[] = {
    {"InsideExecuteTask", ETestFinish::InExecute, 0, "Execute A, Execute B"},
    {"FromATick", ETestFinish::FromTick, 4, "Execute A, Tick A, Tick A, Tick A, Execute B"},
    {"FromATimer", ETestFinish::FromTimer, 17, "Execute A, Timer A, Execute B"},
};

TEST_P(LatentFinishTest, FinishedTaskHandsOnToTheNextOneWithItsResult)
{
	const FLatentFinishCase& Case = GetParam();
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* A = MakeTask(TEXT("A"));
	A->Finish = Case.Finish;
	A->FinishAfterTicks = 3;
	A->TimerDelay = 0.25f;
	// Without tick logs, the timer case shows only when the finish is handled.
	A->bNotifyTick = Case.Finish == ETestFinish::FromTick;
	UBTTestTask* B = MakeTask(TEXT("B"));
	B->bNotifyTick = false;
	Root->AddChild(A);
	Root->AddChild(B);
	AAIController* Controller = StartAI();
	if (Case.FramesUntilNext > 0)
	{
		TestWorld.StepFrames(Case.FramesUntilNext - 1);
		EXPECT_FALSE(GBTTestLog.Contains(TEXT("Execute B"))) << "B ran a frame early";
		TestWorld.StepFrames(1);
	}
	EXPECT_EQ(TakeLog(), Case.Expected);
	EXPECT_EQ(TreeOf(Controller)->GetActiveTask(), B);
}

TEST_P(LatentFinishTest, FailedFinishEndsTheSequence)
{
	const FLatentFinishCase& Case = GetParam();
	UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
	UBTComposite_Sequence* Sequence = MakeNode<UBTComposite_Sequence>(TEXT("Sequence"));
	UBTTestTask* A = MakeTask(TEXT("A"));
	A->Finish = Case.Finish;
	A->FinishResult = EBTNodeResult::Failed;
	A->FinishAfterTicks = 3;
	Sequence->AddChild(A);
	Sequence->AddChild(MakeTask(TEXT("Skipped")));
	Root->AddChild(Sequence);
	Root->AddChild(MakeTask(TEXT("Fallback")));
	AAIController* Controller = StartAI();
	TestWorld.StepFrames(Case.FramesUntilNext);
	EXPECT_FALSE(GBTTestLog.Contains(TEXT("Execute Skipped")));
	EXPECT_EQ(std::string(*TreeOf(Controller)->GetActiveTask()->NodeName), "Fallback");
}

INSTANTIATE_TEST_SUITE_P(BehaviorTreeLatentTask, LatentFinishTest, ::testing::ValuesIn(LatentFinishCases),
                         [](const ::testing::TestParamInfo<FLatentFinishCase>& Info) { return Info.param.Name; });

class BehaviorTreeLateFinishTest : public BTTestFixture
{
};

TEST_F(BehaviorTreeLateFinishTest, FinishOfATaskThatIsNoLongerActiveIsIgnored)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* A = MakeTask(TEXT("A"));
	UBTTestTask* B = MakeTask(TEXT("B"));
	A->bNotifyTick = false;
	B->bNotifyTick = false;
	Root->AddChild(A);
	Root->AddChild(B);
	Root->AddChild(MakeTask(TEXT("C")));
	AAIController* Controller = StartAI();
	UBehaviorTreeComponent* Brain = TreeOf(Controller);
	// The second finish of A, in the same frame, and a finish of B before it runs change nothing.
	A->FinishLatentTask(*Brain, EBTNodeResult::Succeeded);
	A->FinishLatentTask(*Brain, EBTNodeResult::Failed);
	B->FinishLatentTask(*Brain, EBTNodeResult::Succeeded);
	TestWorld.StepFrames(1);
	EXPECT_EQ(Brain->GetActiveTask(), B);
	// A finished long ago: its late failure must not end B's sequence.
	A->FinishLatentTask(*Brain, EBTNodeResult::Failed);
	TestWorld.StepFrames(2);
	EXPECT_EQ(TakeLog(), "Execute A, Execute B");
	EXPECT_EQ(Brain->GetActiveTask(), B);
}

TEST_F(BehaviorTreeLateFinishTest, TreeThatRanThroughStartsOverOnTheNextTick)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	Root->AddChild(MakeTask(TEXT("A"), EBTNodeResult::Succeeded));
	Root->AddChild(MakeTask(TEXT("B"), EBTNodeResult::Failed));
	StartAI();
	EXPECT_EQ(TakeLog(), "Execute A, Execute B");
	TestWorld.StepFrames(2);
	EXPECT_EQ(TakeLog(), "Execute A, Execute B, Execute A, Execute B");
}
} // namespace
