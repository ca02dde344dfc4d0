/*
 * Checks how decorators that read the blackboard steer a running selector, both when a flag flips
 * under a running task and when a key comparison admits or refuses a branch. Case tables feed the
 * parameterised tests, which build a tree, start an AI on it and compare the node log with an
 * exact string. The tree has to be complete before the AI starts. Reading the log through TakeLog
 * also empties it, so a later expectation covers just what happened since the previous read.
 */
#include "BTTestFixture.h"

namespace
{
// The starting flag decides which branch is running when the flip comes: true lets A start, false
// sends the selector on to B. Pairing both values with a mode therefore tests it against its own
// branch and against a lower one.
struct FObserverAbortCase
{
	const char* Name;
	EBTFlowAbortMode::Type Mode;
	bool bFlagAtStart;
	// What the tree did on the tick after the flag was flipped.
	const char* Expected;
};

class ObserverAbortTest : public BTTestFixture, public ::testing::WithParamInterface<FObserverAbortCase>
{
};

// Selector: A under "Flag is set" with the mode under test, then B. The flag flips once the first task runs.
const FObserverAbortCase ObserverAbortCases[] = {
    {"SelfAbortsItsBranchWhenTheConditionFails", EBTFlowAbortMode::Self, true, "Abort A, Execute B"},
    {"SelfLeavesALowerBranchAlone", EBTFlowAbortMode::Self, false, ""},
    {"LowerPriorityTakesOverWhenTheConditionPasses", EBTFlowAbortMode::LowerPriority, false, "Abort B, Execute A"},
    {"LowerPriorityLeavesItsOwnBranchAlone", EBTFlowAbortMode::LowerPriority, true, ""},
    {"BothAbortsItsOwnBranch", EBTFlowAbortMode::Both, true, "Abort A, Execute B"},
    {"BothTakesOverFromALowerBranch", EBTFlowAbortMode::Both, false, "Abort B, Execute A"},
    {"NoneNeverAbortsItsOwnBranch", EBTFlowAbortMode::None, true, ""},
    {"NoneNeverAbortsALowerBranch", EBTFlowAbortMode::None, false, ""},
};

// For LowerPriority with the flag starting false, the decorator refuses A and B runs. Flipping the
// flag to true makes the condition pass, and the next frame logs "Abort B, Execute A". An empty
// expectation means the running task was left in place.
TEST_P(ObserverAbortTest, FlagChangeAbortsByTheDecoratorsMode)
{
	const FObserverAbortCase& Case = GetParam();
	UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
	Root->AddChild(MakeTask(TEXT("A")), {MakeFlagDecorator(Case.Mode)});
	Root->AddChild(MakeTask(TEXT("B")));
	// With ticks on, the stepped frame would add tick entries to the log and the exact strings
	// would no longer match.
	for (UBTTestTask* Task :
	     {Cast<UBTTestTask>(Root->GetChild(0).ChildTask.Get()), Cast<UBTTestTask>(Root->GetChild(1).ChildTask.Get())})
	{
		Task->bNotifyTick = false;
	}
	AAIController* Controller = StartAI(Case.bFlagAtStart);
	EXPECT_EQ(TakeLog(), Case.bFlagAtStart ? "Execute A" : "Execute B");
	// Writing the opposite of the starting value guarantees a real change; writing an equal value
	// notifies no observer.
	Controller->GetBlackboardComponent()->SetValueAsBool(FName(TEXT("Flag")), !Case.bFlagAtStart);
	EXPECT_EQ(TakeLog(), "") << "the write itself must not move the flow";
	// The flag's observer only requests the abort; the tree carries it out on its next tick, so a
	// single frame is enough.
	TestWorld.StepFrames(1);
	EXPECT_EQ(TakeLog(), Case.Expected);
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BehaviorTreeDecorator, ObserverAbortTest, ::testing::ValuesIn(ObserverAbortCases),
                         [](const ::testing::TestParamInfo<FObserverAbortCase>& Info) { return Info.param.Name; });

class BehaviorTreeDecoratorTest : public BTTestFixture
{
};

// The lower-priority branch is a sequence deep under the decorator's composite: the abort reaches into it and
// leaves its services.
TEST_F(BehaviorTreeDecoratorTest, LowerPriorityAbortUnwindsANestedBranch)
{
	UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
	Root->AddChild(MakeTask(TEXT("A")), {MakeFlagDecorator(EBTFlowAbortMode::LowerPriority)});
	UBTComposite_Sequence* Lower = MakeNode<UBTComposite_Sequence>(TEXT("Lower"));
	UBTTestService* Service = MakeNode<UBTTestService>(TEXT("S"));
	// The service sits on the nested sequence, not on the root, so leaving that branch must end
	// it. On the root it would stay relevant while A runs.
	Lower->AddService(Service);
	UBTTestTask* B = MakeTask(TEXT("B"));
	B->bNotifyTick = false;
	Lower->AddChild(B);
	Root->AddChild(Lower);
	AAIController* Controller = StartAI(false);
	EXPECT_EQ(TakeLog(), "Relevant S, Execute B");
	Controller->GetBlackboardComponent()->SetValueAsBool(FName(TEXT("Flag")), true);
	TestWorld.StepFrames(1);
	// The order is part of the check: the running task is aborted first, then the service of the
	// composite around it is left, and only then does the new branch start.
	EXPECT_EQ(TakeLog(), "Abort B, Irrelevant S, Execute A");
}

struct FConditionCase
{
	const char* Name;
	FName Key;
	EArithmeticKeyOperation::Type Operation;
	bool bInverse;
	bool bExpected;
};

class BlackboardConditionTest : public BTTestFixture, public ::testing::WithParamInterface<FConditionCase>
{
};

// State holds 2 and Stun 0.5; the decorator compares with 2 and 0.5.
const FConditionCase ConditionCases[] = {
    {"EnumEqual", FName(TEXT("State")), EArithmeticKeyOperation::Equal, false, true},
    {"EnumNotEqual", FName(TEXT("State")), EArithmeticKeyOperation::NotEqual, false, false},
    {"EnumEqualInversed", FName(TEXT("State")), EArithmeticKeyOperation::Equal, true, false},
    {"FloatLess", FName(TEXT("Stun")), EArithmeticKeyOperation::Less, false, false},
    {"FloatLessOrEqual", FName(TEXT("Stun")), EArithmeticKeyOperation::LessOrEqual, false, true},
    {"FloatGreaterOrEqual", FName(TEXT("Stun")), EArithmeticKeyOperation::GreaterOrEqual, false, true},
    {"FloatGreater", FName(TEXT("Stun")), EArithmeticKeyOperation::Greater, false, false},
    {"UnknownKeyFails", FName(TEXT("Missing")), EArithmeticKeyOperation::Equal, false, false},
};

// Whichever task starts reveals the condition's result. EnumEqualInversed compares 2 with 2, which
// holds, and the inversion turns that into a refusal, so Other runs.
TEST_P(BlackboardConditionTest, ComparesTheKeyWithTheDecoratorsValue)
{
	const FConditionCase& Case = GetParam();
	UBTComposite_Selector* Root = MakeRoot<UBTComposite_Selector>();
	UBTDecorator_Blackboard* Decorator = MakeNode<UBTDecorator_Blackboard>(TEXT("Condition"));
	Decorator->BlackboardKey.SelectedKeyName = Case.Key;
	Decorator->ArithmeticOperation = Case.Operation;
	Decorator->bInverseCondition = Case.bInverse;
	// Both operands are set in every case, so one setup serves the enum key, compared with
	// IntValue, and the float key, compared with FloatValue.
	Decorator->IntValue = 2;
	Decorator->FloatValue = 0.5f;
	Root->AddChild(MakeTask(TEXT("Guarded")), {Decorator});
	Root->AddChild(MakeTask(TEXT("Other")));
	// The AI is spawned without its tree because the keys must hold their values before the first
	// search evaluates the decorator. The test also relies on RunBehaviorTree keeping the values
	// already written to this blackboard.
	AAIController* Controller = SpawnAI();
	UBlackboardComponent* BlackboardComponent = nullptr;
	Controller->UseBlackboard(Blackboard, BlackboardComponent);
	BlackboardComponent->SetValueAsEnum(FName(TEXT("State")), 2);
	// 0.5 has an exact binary form, so the cases that sit right on the boundary need no tolerance.
	BlackboardComponent->SetValueAsFloat(FName(TEXT("Stun")), 0.5f);
	Controller->RunBehaviorTree(Tree);
	EXPECT_EQ(TakeLog(), Case.bExpected ? "Execute Guarded" : "Execute Other");
}

INSTANTIATE_TEST_SUITE_P(BehaviorTreeDecorator, BlackboardConditionTest, ::testing::ValuesIn(ConditionCases),
                         [](const ::testing::TestParamInfo<FConditionCase>& Info) { return Info.param.Name; });
} // namespace
