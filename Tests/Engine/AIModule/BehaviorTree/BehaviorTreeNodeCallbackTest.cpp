#include "BTTestFixture.h"

namespace
{
enum class EGone : uint8
{
	StillRunning,
	TreeStopped,
	PawnDestroyed,
	TaskAborted,
	TreeRestarted,
};

struct FCallbackCase
{
	const char* Name;
	EGone Gone;
	// Only a restarted tree's new run of the task may hear its own two callbacks after the abort.
	int32 CallbacksAfterAbort;
};

class NodeCallbackTest : public BTTestFixture, public ::testing::WithParamInterface<FCallbackCase>
{
};

// The task sets a 0.25 s node timer and binds to a move-finished event with its node memory, and leaves both in
// place when it is aborted. Once the tree, the pawn or the task is gone, neither may run: they would reach memory
// that was let go (the sanitizer build sees that) or a task that no longer runs.
const FCallbackCase CallbackCases[] = {
    {"BothReachALiveTask", EGone::StillRunning, 0},
    {"NoneAfterTheTreeStopped", EGone::TreeStopped, 0},
    {"NoneAfterThePawnWasDestroyed", EGone::PawnDestroyed, 0},
    {"NoneAfterTheTaskWasAborted", EGone::TaskAborted, 0},
    {"OnlyTheNewRunsAfterTheTreeRestarted", EGone::TreeRestarted, 2},
};

TEST_P(NodeCallbackTest, TimersAndMoveCallbacksBoundToNodeMemoryNeverOutliveTheTask)
{
	const FCallbackCase& Case = GetParam();
	UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
	UBTTestTask* Task = MakeTask(TEXT("A"));
	Task->bNotifyTick = false;
	Task->bBindCallbacks = true;
	Root->AddChild(Task, {MakeFlagDecorator(EBTFlowAbortMode::Self)});
	Root->AddChild(MakeTask(TEXT("B")));
	AAIController* Controller = StartAI(true);
	const FBTTestTaskMemory* Record =
	    UBTNode::CastInstanceNodeMemory<FBTTestTaskMemory>(TreeOf(Controller)->GetNodeMemory(*Task));
	switch (Case.Gone)
	{
	case EGone::StillRunning:
		break;
	case EGone::TreeStopped:
		Controller->GetBrainComponent()->StopLogic(TEXT("Test"));
		break;
	case EGone::PawnDestroyed:
		Controller->GetPawn()->Destroy();
		break;
	case EGone::TaskAborted:
		Controller->GetBlackboardComponent()->SetValueAsBool(FName(TEXT("Flag")), false);
		TestWorld.StepFrames(1);
		break;
	case EGone::TreeRestarted:
		Controller->RunBehaviorTree(Tree);
		break;
	}
	TestWorld.StepFrames(30);
	GTestMoveFinished.Broadcast(1);
	EXPECT_EQ(Task->CallbacksAfterAbort, Case.CallbacksAfterAbort);
	if (Case.Gone == EGone::StillRunning)
	{
		EXPECT_EQ(Record->CallbacksRun, 2);
	}
	EXPECT_EQ(GBTTestLog.Contains(TEXT("Abort A")), Case.Gone != EGone::StillRunning);
}

INSTANTIATE_TEST_SUITE_P(BehaviorTreeNodeCallback, NodeCallbackTest, ::testing::ValuesIn(CallbackCases),
                         [](const ::testing::TestParamInfo<FCallbackCase>& Info) { return Info.param.Name; });
} // namespace
