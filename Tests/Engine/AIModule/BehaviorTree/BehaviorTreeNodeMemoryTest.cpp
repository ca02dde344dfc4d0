/*
 * Checks that a task object shared by several AIs keeps its running state in memory owned by each
 * tree instance, and that trees which would break this are refused. The task records the address
 * it was given and the contents it found, tagged with the calling component, and the tests sort
 * those records by instance afterwards.
 */
#include "BTTestFixture.h"

namespace
{
class BehaviorTreeNodeMemoryTest : public BTTestFixture
{
};

// Two AIs run one tree whose task object they share; each has its own record, zeroed at the start and at one
// address for as long as its tree runs, through the task ending and starting again.
TEST_F(BehaviorTreeNodeMemoryTest, EachInstanceHasItsOwnStableZeroedMemoryOfASharedNode)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* Shared = MakeTask(TEXT("Shared"));
	Shared->Finish = ETestFinish::FromTick;
	Shared->FinishAfterTicks = 2;
	Root->AddChild(Shared);
	const AAIController* First = StartAI();
	// Starting the second AI a frame later puts the two out of step, so a record used by both
	// would show wrong counts.
	TestWorld.StepFrames(1);
	const AAIController* Second = StartAI();
	TestWorld.StepFrames(12);

	const UBehaviorTreeComponent* Brains[] = {TreeOf(First), TreeOf(Second)};
	uint8* const Memories[] = {Brains[0]->GetNodeMemory(*Shared), Brains[1]->GetNodeMemory(*Shared)};
	ASSERT_NE(Memories[0], nullptr);
	EXPECT_NE(Memories[0], Memories[1]);
	for (const auto& [Brain, Memory] : Shared->MemorySeen)
	{
		EXPECT_EQ(Memory, Brain == Brains[0] ? Memories[0] : Memories[1]);
	}
	// Each run of the task finds the count its own instance left, starting from zero.
	for (int32 Instance = 0; Instance < 2; ++Instance)
	{
		// Runs is compared before it is incremented: the first run must find 0 executions, the
		// second 1, and so on. It ends as the number of runs, which the live record must match.
		int32 Runs = 0;
		for (const auto& [Brain, Record] : Shared->MemoryAtExecute)
		{
			if (Brain == Brains[Instance])
			{
				EXPECT_EQ(Record.Executions, Runs++);
			}
		}
		// Without a second run, the loop would never have checked that a count survives from one
		// run to the next.
		EXPECT_GE(Runs, 2);
		EXPECT_EQ(UBTNode::CastInstanceNodeMemory<FBTTestTaskMemory>(Memories[Instance])->Executions, Runs);
	}
}

TEST_F(BehaviorTreeNodeMemoryTest, RestartedTreeStartsFromZeroedMemory)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* Task = MakeTask(TEXT("A"));
	Root->AddChild(Task);
	AAIController* Controller = StartAI();
	TestWorld.StepFrames(3);
	Controller->RunBehaviorTree(Tree);
	ASSERT_EQ(Task->MemoryAtExecute.Num(), 2);
	// Memory carried over from the first start would hold at least one execution here.
	EXPECT_EQ(Task->MemoryAtExecute[1].Value.Executions, 0);
	EXPECT_EQ(Task->MemoryAtExecute[1].Value.Ticks, 0);
}

TEST_F(BehaviorTreeNodeMemoryTest, TreeWithANodeInTwoPlacesRefusesToRun)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* Task = MakeTask(TEXT("Twice"));
	// Node memory is looked up by the node object alone, so two places in one tree could not have
	// separate records.
	Root->AddChild(Task);
	Root->AddChild(Task);
	AAIController* Controller = SpawnAI();
	EXPECT_FALSE(Controller->RunBehaviorTree(Tree));
	EXPECT_EQ(TakeLog(), "");
	// The refusal still leaves the controller with a tree component, just not a running one.
	ASSERT_NE(TreeOf(Controller), nullptr);
	EXPECT_FALSE(TreeOf(Controller)->IsRunning());
}

TEST_F(BehaviorTreeNodeMemoryTest, NodeOfARunningTreeCannotJoinAnotherTree)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	UBTTestTask* Task = MakeTask(TEXT("A"));
	Root->AddChild(Task);
	// The first tree has to be running before the second is tried, because that is what ties the
	// task to it.
	AAIController* Controller = StartAI();
	UBehaviorTree* Other = NewObject<UBehaviorTree>();
	UBTComposite_Sequence* OtherRoot = NewObject<UBTComposite_Sequence>(Other);
	OtherRoot->AddChild(Task);
	Other->RootNode = OtherRoot;
	EXPECT_FALSE(SpawnAI()->RunBehaviorTree(Other));
	// The refused start must not disturb the tree that already runs the task.
	EXPECT_TRUE(TreeOf(Controller)->IsNodeActive(*Task));
}
} // namespace
