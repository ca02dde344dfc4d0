/*
 * Checks how the tank's move task renews its move on a timer, using the id of the current move
 * request to see each new move. One test stops one of two tanks that share a task, one lets a tank
 * arrive, and one compares the settings text.
 */
#include "TankTaskTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Enemies/AI/T_TankMove.h"
#include "Enemies/BP_TankEnemy.h"

#include <gtest/gtest.h>

namespace
{
class T_TankMoveTest : public TankTaskTestWorld
{
protected:
	static UT_TankMove* MakeMove(float Timer)
	{
		UT_TankMove* Move = NewObject<UT_TankMove>();
		Move->DirectionChangeTimer = Timer;
		Move->AcceptanceRadius = 50.0f;
		return Move;
	}

	// Counts the moves each tank starts over Frames frames.
	TArray<int32> CountNewMoves(const TArray<ABP_TankEnemy*>& Tanks, int32 Frames)
	{
		TArray<int32> NewMoves;
		TArray<uint32> Ids;
		for (const ABP_TankEnemy* Tank : Tanks)
		{
			// The move already under way is the baseline and is not counted.
			NewMoves.Add(0);
			Ids.Add(GetMoveId(*Tank));
		}
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			RunFrames(1);
			for (int32 Index = 0; Index < Tanks.Num(); ++Index)
			{
				const uint32 NowId = GetMoveId(*Tanks[Index]);
				// Id 0 means no move. Ids 7, 7, 8 count one new move, 7 then 0 counts none, and 0
				// then 9 counts one.
				NewMoves[Index] += NowId != 0 && NowId != Ids[Index] ? 1 : 0;
				Ids[Index] = NowId;
			}
		}
		return NewMoves;
	}
};

TEST_F(T_TankMoveTest, OneTanksAbortSparesTheOthersTimers)
{
	MovePlayer(AwayFromPlayer + FVector(1200.0f, 0.0f, 0.0f));
	// Both tanks run the same tree and so share one task object; a timer kept for all users of the
	// task would be lost when one tank stops.
	UBehaviorTree* Tree = MakeOutcomeTree(MakeMove(0.5f));
	ABP_TankEnemy* Stopped = SpawnTank(AwayFromPlayer + FVector(0.0f, 300.0f, 0.0f), Tree);
	ABP_TankEnemy* Driving = SpawnTank(AwayFromPlayer + FVector(0.0f, -300.0f, 0.0f), Tree);
	RunFrames(2);
	GetTreeComponent(*Stopped)->StopLogic(TEXT("Test"));
	const TArray<int32> NewMoves = CountNewMoves({Stopped, Driving}, 80);
	EXPECT_EQ(NewMoves[0], 0);
	// With a timer of 0.5 s, the 82 frames since the spawn last about 1.37 s, so the move is
	// renewed at 0.5 s and 1.0 s.
	EXPECT_EQ(NewMoves[1], 2);
	// The replaced moves ended as aborted, which leaves the task running.
	EXPECT_EQ(GetOutcome(*Driving), EOutcome::Running);
}

TEST_F(T_TankMoveTest, AnArrivalFinishesOnceAndMovesNoMore)
{
	MovePlayer(AwayFromPlayer + FVector(200.0f, 0.0f, 0.0f));
	ABP_TankEnemy* Tank = SpawnTank(AwayFromPlayer, MakeOutcomeTree(MakeMove(0.5f)));
	RunFrames(120);
	ASSERT_EQ(GetOutcome(*Tank), EOutcome::Succeeded);
	// 80 frames cover more than two timer periods, so a timer left running after the arrival would
	// show up as a new move.
	const TArray<int32> NewMoves = CountNewMoves({Tank}, 80);
	EXPECT_EQ(NewMoves[0], 0);
	EXPECT_EQ(GetOutcome(*Tank), EOutcome::Succeeded);
}

TEST_F(T_TankMoveTest, DescribesItsSettings)
{
	EXPECT_EQ(MakeMove(2.0f)->GetStaticDescription(),
	          FString(TEXT("DirectionChangeTimer: 2.00\nRandomDeviation: 0.00\nAcceptanceRadius: 50.00")));
}
} // namespace
