/*
 * Checks that a running tree shuts down in order however its AI ends: by a stop call, the loss of
 * pawn, controller or level, or the teardown of the world. The tests start a task that stays in
 * progress, trigger the ending and read the log at once, without stepping a frame, so the abort
 * must happen inside the ending call itself. Further frames then show that nothing is still
 * ticking.
 */
#include "BTTestFixture.h"

#include "Engine/Level.h"

namespace
{
enum class EEnding : uint8
{
	StopLogic,
	PawnDestroyed,
	ControllerDestroyed,
	LevelUnloaded,
	Unpossessed,
};

struct FEndingCase
{
	const char* Name;
	EEnding Ending;
};

class TreeEndingTest : public BTTestFixture, public ::testing::WithParamInterface<FEndingCase>
{
protected:
	// Carries out one ending on an AI that still has its pawn; the pawn is fetched up front for
	// the case that destroys it.
	void End(AAIController& Controller, EEnding Ending)
	{
		APawn* Pawn = Controller.GetPawn();
		switch (Ending)
		{
		case EEnding::StopLogic:
			Controller.GetBrainComponent()->StopLogic(TEXT("Test"));
			break;
		case EEnding::PawnDestroyed:
			Pawn->Destroy();
			break;
		case EEnding::ControllerDestroyed:
			Controller.Destroy();
			break;
		case EEnding::LevelUnloaded:
			// What unloading a streamed level does to its actors, the AI's pawn and controller among them.
			for (AActor* Actor : Controller.GetLevel()->GetActors())
			{
				// Nothing is destroyed on this path, so the tree has to stop on the end-play call
				// alone.
				Actor->RouteEndPlay(EEndPlayReason::RemovedFromWorld);
			}
			break;
		case EEnding::Unpossessed:
			Controller.UnPossess();
			break;
		}
	}
};

const FEndingCase EndingCases[] = {
    {"StopLogic", EEnding::StopLogic},
    {"PawnDestroyed", EEnding::PawnDestroyed},
    {"ControllerDestroyed", EEnding::ControllerDestroyed},
    {"LevelUnloaded", EEnding::LevelUnloaded},
    {"Unpossessed", EEnding::Unpossessed},
};

// The active task and its services are told at once, with the memory they ran on, and nothing ticks afterwards.
TEST_P(TreeEndingTest, AbortsTheActiveTaskAtOnce)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	Root->AddService(MakeNode<UBTTestService>(TEXT("S")));
	UBTTestTask* Task = MakeTask(TEXT("A"));
	Root->AddChild(Task);
	AAIController* Controller = StartAI();
	TestWorld.StepFrames(2);
	UBehaviorTreeComponent* Brain = TreeOf(Controller);
	// The address is taken while the tree runs, because GetNodeMemory answers null once it has
	// stopped.
	uint8* const Memory = Brain->GetNodeMemory(*Task);
	// Drops the entries of the start and the two frames, leaving the ending's own to compare.
	TakeLog();
	End(*Controller, GetParam().Ending);
	EXPECT_EQ(TakeLog(), "Abort A, Irrelevant S");
	// The last call the task recorded is its abort. It must get the same memory as before, so the
	// memory may be released only after the abort.
	EXPECT_EQ(Task->MemorySeen.Last().Value, Memory);
	EXPECT_FALSE(Brain->IsRunning());
	EXPECT_EQ(Brain->GetActiveTask(), nullptr);
	EXPECT_EQ(Brain->GetNodeMemory(*Task), nullptr);
	TestWorld.StepFrames(30);
	EXPECT_EQ(TakeLog(), "");
}

INSTANTIATE_TEST_SUITE_P(BehaviorTreeStop, TreeEndingTest, ::testing::ValuesIn(EndingCases),
                         [](const ::testing::TestParamInfo<FEndingCase>& Info) { return Info.param.Name; });

class BehaviorTreeStopTest : public BTTestFixture
{
};

TEST_F(BehaviorTreeStopTest, WorldTeardownAbortsTheActiveTask)
{
	UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
	Root->AddChild(MakeTask(TEXT("A")));
	{
		// The world lives in its own block so that the closing brace tears it down while the tree,
		// which belongs to the fixture, still exists.
		FTestWorld OtherWorld(TEXT("/Game/Tests/TornDownWorld"));
		AAITestPawn* Pawn = OtherWorld.World->SpawnActor<AAITestPawn>(AAITestPawn::StaticClass());
		Pawn->GetController<AAIController>()->RunBehaviorTree(Tree);
		// Clears the start entry, so what is read after the block comes from the teardown.
		TakeLog();
	}
	EXPECT_EQ(TakeLog(), "Abort A");
}

TEST_F(BehaviorTreeStopTest, DestroyedPawnTakesItsControllerWithIt)
{
	MakeRoot<UBTComposite_Sequence>()->AddChild(MakeTask(TEXT("A")));
	AAIController* Controller = StartAI();
	// The pointer is kept because the pawn is inspected after it has been destroyed.
	APawn* Pawn = Controller->GetPawn();
	Pawn->Destroy();
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_TRUE(Controller->IsActorBeingDestroyed());
}
} // namespace
