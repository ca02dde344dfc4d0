/*
 * Checks the answer a move request gives at once against the end that is announced later. The
 * fixture puts one walker west of the pillar and swaps in a recording brain; each test calls
 * MoveTo, steps frames, and compares FinishedMoves and then the brain's messages with the
 * request's id. Nothing is announced inside the call itself: the end arrives on the next stepped
 * frame and the message one frame after that, so the number of frames stepped between checks
 * matters. The tree test builds its own rooms and lets a behavior tree issue the moves.
 */
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "Engine/AIModule/BehaviorTree/BTTestTypes.h"
#include "PathFollowingTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
using FFinishedMove = APathFollowingTestController::FFinishedMove;

// Both points lie on Y = 0, so the straight line between them runs through the pillar at the
// origin. This one is 2D because SpawnWalker works out the height itself.
const FVector2D WestOfPillar(-600.0f, 0.0f);
const FVector EastOfPillar(600.0f, 0.0f, 0.0f);

class AIControllerMoveToTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Walker = Room.SpawnWalker(WestOfPillar, APathFollowingTestController::StaticClass());
		Controller = Room.GetController(Walker);
		// Must come before any move whose messages are checked, since GetRecordingBrain casts
		// whatever brain the controller holds.
		Controller->UseRecordingBrain();
	}

	FPathFollowingTestRoom Room;
	ACharacter* Walker = nullptr;
	APathFollowingTestController* Controller = nullptr;
};
} // namespace

TEST_F(AIControllerMoveToTest, RequestsAnswerBeforeAnyMoveEnds)
{
	// The second goal is 20 units east of the walker, at X = -580, and must count as reached with
	// the request's default radius. The cast in the last case makes the null an actor goal, as
	// opposed to the request with no goal at all above it.
	const struct
	{
		const char* Name;
		FAIMoveRequest Request;
		EPathFollowingRequestResult::Type Expected;
	} Cases[] = {
	    {"reachable", FAIMoveRequest(EastOfPillar), EPathFollowingRequestResult::RequestSuccessful},
	    {"where it stands", FAIMoveRequest(FVector(WestOfPillar.X + 20.0f, WestOfPillar.Y, 0.0f)),
	     EPathFollowingRequestResult::AlreadyAtGoal},
	    {"off the mesh", FAIMoveRequest(FVector(0.0f, 0.0f, 2000.0f)), EPathFollowingRequestResult::Failed},
	    {"no goal", FAIMoveRequest(), EPathFollowingRequestResult::Failed},
	    {"a gone actor", FAIMoveRequest(static_cast<const AActor*>(nullptr)), EPathFollowingRequestResult::Failed},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The stop at the end of the previous case may have logged an end, which would spoil the
		// emptiness check below.
		Controller->FinishedMoves.Reset();
		const FPathFollowingRequestResult Result = Controller->MoveTo(Case.Request);
		EXPECT_EQ(Result.Code, Case.Expected);
		// A request that is already at its goal still gets a valid id, because its end is
		// announced under that id later. A failed one has no end to wait for.
		EXPECT_EQ(Result.MoveId.IsValid(), Case.Expected != EPathFollowingRequestResult::Failed);
		EXPECT_TRUE(Controller->FinishedMoves.IsEmpty());
		// Stopping and stepping one frame lets this move's end come out before the next case
		// clears the list. It also keeps the walker within a frame's walk of its start, which the
		// second case needs.
		Controller->StopMovement();
		Room.StepFrames(1);
	}
}

TEST_F(AIControllerMoveToTest, AMoveAlreadyAtItsGoalSucceedsOnTheNextUpdate)
{
	// The goal is the walker's own position, so the distance is zero and any radius would do.
	const FPathFollowingRequestResult Result =
	    Controller->MoveTo(FAIMoveRequest(Walker->GetActorLocation()).SetAcceptanceRadius(10.0f));
	ASSERT_EQ(Result.Code, EPathFollowingRequestResult::AlreadyAtGoal);
	EXPECT_TRUE(Controller->FinishedMoves.IsEmpty());
	// The status is idle even though the success is still waiting to be announced, so idle alone
	// does not mean the end has been reported.
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
	Room.StepFrames(1);
	const TArray<FFinishedMove> Expected = {{Result.MoveId.GetID(), EPathFollowingResult::Success}};
	EXPECT_EQ(Controller->FinishedMoves, Expected);
	// The brain hears of it on its own next tick.
	Room.StepFrames(1);
	// The trailing 1 is the success flag as the recording brain prints it.
	const TArray<FString> Messages = {FString::Printf(TEXT("MoveFinished %u 1"), Result.MoveId.GetID())};
	EXPECT_EQ(Controller->GetRecordingBrain()->Messages, Messages);
}

TEST_F(AIControllerMoveToTest, ANewRequestAbortsTheOldOneOnTheNextUpdate)
{
	const FPathFollowingRequestResult First = Controller->MoveTo(FAIMoveRequest(EastOfPillar));
	// Made in the same frame as the first, so the first move is replaced before it has had a
	// single update.
	const FPathFollowingRequestResult Second = Controller->MoveTo(FAIMoveRequest(FVector(-600.0f, 600.0f, 0.0f)));
	ASSERT_EQ(First.Code, EPathFollowingRequestResult::RequestSuccessful);
	ASSERT_EQ(Second.Code, EPathFollowingRequestResult::RequestSuccessful);
	EXPECT_NE(First.MoveId.GetID(), Second.MoveId.GetID());
	EXPECT_TRUE(Controller->FinishedMoves.IsEmpty());
	// The current id switches to the second move at once, while the abort of the first stays
	// pending until the next frame.
	EXPECT_EQ(Controller->GetCurrentMoveRequestID().GetID(), Second.MoveId.GetID());

	Room.StepFrames(1);
	TArray<FFinishedMove> Expected = {{First.MoveId.GetID(), EPathFollowingResult::Aborted}};
	EXPECT_EQ(Controller->FinishedMoves, Expected);
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);

	// A stop ends the second the same way; aborting a move that is not the current one changes nothing.
	Controller->GetPathFollowingComponent()->AbortMove(First.MoveId);
	// The first id is stale by now, so the abort above must leave the second move running.
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
	Controller->StopMovement();
	// StopMovement does not announce the end itself; the list still holds only the first move
	// until a frame is stepped.
	EXPECT_EQ(Controller->FinishedMoves, Expected);
	Room.StepFrames(1);
	Expected.Add({Second.MoveId.GetID(), EPathFollowingResult::Aborted});
	EXPECT_EQ(Controller->FinishedMoves, Expected);
	// One more frame, because the brain receives the second abort a tick after the controller
	// does.
	Room.StepFrames(1);
	const TArray<FString> Messages = {FString::Printf(TEXT("MoveFinished %u 0"), First.MoveId.GetID()),
	                                  FString::Printf(TEXT("MoveFinished %u 0"), Second.MoveId.GetID())};
	EXPECT_EQ(Controller->GetRecordingBrain()->Messages, Messages);
}

TEST_F(AIControllerMoveToTest, PartialPathsAreTakenOnlyWhenAllowed)
{
	// A second room centred 2400 units to the east, which no path from the first one reaches.
	const FVector Offset(2400.0f, 0.0f, 0.0f);
	Room.AddRoomGeometry(Offset);
	Room.AddBounds(Offset + FVector(0.0f, 0.0f, 100.0f), FVector(1050.0f, 1050.0f, 150.0f));
	// Same goal as the request below; only the partial path flag differs. This refusal must leave
	// nothing to announce, since the list checked at the end holds the second move alone.
	EXPECT_EQ(Controller->MoveTo(FAIMoveRequest(Offset).SetAllowPartialPath(false)).Code,
	          EPathFollowingRequestResult::Failed);
	FNavPathSharedPtr Path;
	const FPathFollowingRequestResult Result = Controller->MoveTo(FAIMoveRequest(Offset), &Path);
	ASSERT_EQ(Result.Code, EPathFollowingRequestResult::RequestSuccessful);
	ASSERT_TRUE(Path);
	EXPECT_TRUE(Path->IsPartial());
	// The end of the partial path, by the east wall, is as far as it goes, and counts as arrived.
	for (int32 Frame = 0; Frame < 600 && Controller->FinishedMoves.IsEmpty(); ++Frame)
	{
		// At 60 frames a second the limit of 600 gives the walk ten seconds, so a move that never
		// ends fails the check below instead of hanging.
		Room.StepFrames(1);
	}
	const TArray<FFinishedMove> Expected = {{Result.MoveId.GetID(), EPathFollowingResult::Success}};
	EXPECT_EQ(Controller->FinishedMoves, Expected);
	// Shows that the walker really crossed to the east side, since a success code alone would not.
	EXPECT_GT(Walker->GetActorLocation().X, FNavigationTestRoom::HalfSize - 150.0f);
}

TEST(AIControllerMoveToTreeTest, ATaskWaitingForItsMoveFinishesAsTheMoveEnded)
{
	const struct
	{
		const char* Name;
		// The wall goes up after the mesh is built, so the request succeeds and the walker is only
		// stopped on the way.
		bool bWallNotInTheMesh;
		bool bExpectNextTask;
	} Cases[] = {{"arrives", false, true}, {"blocked", true, false}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathFollowingTestRoom Room;
		ACharacter* Walker = Room.SpawnWalker(FVector2D(-600.0f, 600.0f), APathFollowingTestController::StaticClass());
		APathFollowingTestController* Controller = Room.GetController(Walker);
		if (Case.bWallNotInTheMesh)
		{
			Room.AddBlock(FVector(0.0f, 600.0f, 150.0f), FVector(25.0f, 390.0f, 150.0f));
		}
		UBehaviorTree* Tree = NewObject<UBehaviorTree>();
		UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
		UBTTask_TestMoveTo* Move = NewObject<UBTTask_TestMoveTo>(Tree);
		Move->Goal = FVector(600.0f, 600.0f, 0.0f);
		UBTTestTask* After = NewObject<UBTTestTask>(Tree);
		After->NodeName = TEXT("AfterMove");
		// Order matters: a sequence runs its second child only if the first succeeds, which is how
		// the move's result becomes visible in the log.
		Root->AddChild(Move);
		Root->AddChild(After);
		Tree->RootNode = Root;
		// The log is global and would otherwise carry entries over from the previous case or
		// another test.
		GBTTestLog.Reset();
		ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
		for (int32 Frame = 0; Frame < 900 && Controller->FinishedMoves.IsEmpty(); ++Frame)
		{
			Room.StepFrames(1);
		}
		// The brain takes the message on its next tick, and the tree goes on from there: to the next task, or round
		// again to a new move once this one failed.
		Room.StepFrames(3);
		ASSERT_FALSE(Move->Requests.IsEmpty());
		EXPECT_EQ(Move->Requests[0].Code, EPathFollowingRequestResult::RequestSuccessful);
		ASSERT_FALSE(Controller->FinishedMoves.IsEmpty());
		// Only the first entry is compared, as the blocked tree starts a second move that may add
		// to the lists.
		EXPECT_EQ(Controller->FinishedMoves[0].RequestID, Move->Requests[0].MoveId.GetID());
		EXPECT_EQ(Controller->FinishedMoves[0].Code,
		          Case.bExpectNextTask ? EPathFollowingResult::Success : EPathFollowingResult::Blocked);
		// When blocked, the sequence fails and the tree starts over, so the task has asked a
		// second time within the three frames above.
		EXPECT_EQ(Move->Requests.Num(), Case.bExpectNextTask ? 1 : 2);
		EXPECT_EQ(GBTTestLog.Contains(TEXT("Execute AfterMove")), Case.bExpectNextTask);
		EXPECT_EQ(FVector::Dist2D(Walker->GetActorLocation(), Move->Goal) < 100.0f, Case.bExpectNextTask);
	}
}
