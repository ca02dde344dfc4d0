/*
 * Checks how selectors and sequences walk through children that answer at once, and what starting
 * a tree sets up on its controller. No frames are stepped: the walk from the first child to the
 * last must happen inside the call that starts the tree. The results given to the tasks drive the
 * flow, and the log shows which of them were reached.
 */
#include "BTTestFixture.h"

namespace
{
using EResult = EBTNodeResult::Type;

// First, Second and Third are the answers of tasks A, B and C. A trailing "Execute After" in
// Expected is how the composite's own success shows.
struct FCompositeOrderCase
{
	const char* Name;
	bool bSelector;
	EResult First;
	EResult Second;
	EResult Third;
	const char* Expected;
};

class CompositeOrderTest : public BTTestFixture, public ::testing::WithParamInterface<FCompositeOrderCase>
{
};

// In the first row A fails and B succeeds, so the selector skips C and succeeds, and the root
// sequence moves on to After. In the aborted row B stays in progress, so the walk halts there and
// neither C nor After appears.
const FCompositeOrderCase CompositeOrderCases[] = {
    {"SelectorStopsAtTheFirstSuccessAndSucceeds", true, EBTNodeResult::Failed, EBTNodeResult::Succeeded,
     EBTNodeResult::Succeeded, "Execute A, Execute B, Execute After"},
    {"SelectorFailsWhenEveryChildFails", true, EBTNodeResult::Failed, EBTNodeResult::Failed, EBTNodeResult::Failed,
     "Execute A, Execute B, Execute C"},
    {"SelectorTakesAnAbortedChildAsFailed", true, EBTNodeResult::Aborted, EBTNodeResult::InProgress,
     EBTNodeResult::Succeeded, "Execute A, Execute B"},
    {"SequenceStopsAtTheFirstFailureAndFails", false, EBTNodeResult::Succeeded, EBTNodeResult::Failed,
     EBTNodeResult::Succeeded, "Execute A, Execute B"},
    {"SequenceSucceedsWhenEveryChildSucceeds", false, EBTNodeResult::Succeeded, EBTNodeResult::Succeeded,
     EBTNodeResult::Succeeded, "Execute A, Execute B, Execute C, Execute After"},
};

// The root sequence runs the composite under test, then a task that runs only when the composite succeeded.
TEST_P(CompositeOrderTest, RunsChildrenInOrderAndEndsByTheirResults)
{
	const FCompositeOrderCase& Case = GetParam();
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	// The two composite classes are siblings, so the conditional operator finds no common pointer
	// type by itself. Casting one arm to the base lets the other convert to it.
	UBTCompositeNode* UnderTest = Case.bSelector
	                                  ? static_cast<UBTCompositeNode*>(MakeNode<UBTComposite_Selector>(TEXT("S")))
	                                  : MakeNode<UBTComposite_Sequence>(TEXT("S"));
	UnderTest->AddChild(MakeTask(TEXT("A"), Case.First));
	UnderTest->AddChild(MakeTask(TEXT("B"), Case.Second));
	UnderTest->AddChild(MakeTask(TEXT("C"), Case.Third));
	Root->AddChild(UnderTest);
	Root->AddChild(MakeTask(TEXT("After")));
	StartAI();
	EXPECT_EQ(TakeLog(), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(BehaviorTreeFlow, CompositeOrderTest, ::testing::ValuesIn(CompositeOrderCases),
                         [](const ::testing::TestParamInfo<FCompositeOrderCase>& Info) { return Info.param.Name; });
} // namespace

namespace
{
class RunBehaviorTreeTest : public BTTestFixture
{
};

TEST_F(RunBehaviorTreeTest, GivesTheControllerABlackboardOfTheTreesAssetAndABrainThatRunsIt)
{
	MakeRoot<UBTComposite_Sequence>()->AddChild(MakeTask(TEXT("A")));
	AAIController* Controller = SpawnAI();
	// The null tree is tried before the real one, since after a successful run a blackboard would
	// exist anyway and the next check could not show that the refusal created none.
	EXPECT_FALSE(Controller->RunBehaviorTree(nullptr));
	EXPECT_EQ(Controller->GetBlackboardComponent(), nullptr);
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	ASSERT_NE(Controller->GetBlackboardComponent(), nullptr);
	EXPECT_EQ(Controller->GetBlackboardComponent()->GetBlackboardAsset(), Blackboard);
	// Brain and controller must share one component; otherwise a value written through the
	// controller would not be the one the tree's decorators read.
	EXPECT_EQ(Controller->GetBrainComponent()->GetBlackboardComponent(), Controller->GetBlackboardComponent());
	EXPECT_TRUE(TreeOf(Controller)->IsRunning());
	EXPECT_EQ(TreeOf(Controller)->GetCurrentTree(), Tree);
	// A single entry also shows that the refused call ran nothing.
	EXPECT_EQ(TakeLog(), "Execute A");
}
} // namespace
