/*
 * Checks where the tank's move task sends it, how often it picks a new goal, and when it gives up.
 * Each test places the player, spawns a tank whose tree wraps the task and reports its outcome,
 * runs some frames and then reads the goal or id of the current move. The player must be placed
 * before the tank, as the task may pick its goal as soon as the tree starts.
 */
#include "TankTaskTestWorld.h"

#include "Enemies/AI/TTankMove.h"
#include "Enemies/BP_TankEnemy.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
class TTankMoveTest : public TankTaskTestWorld
{
protected:
	static UTTankMove* MakeMove(float Duration, bool bAway = false, float DistanceFromPlayer = 0.0f)
	{
		UTTankMove* Move = NewObject<UTTankMove>();
		Move->DirectionChangeDuration = Duration;
		Move->AcceptanceRadius = 50.0f;
		Move->bAwayFromPlayer = bAway;
		Move->DistanceFromPlayer = DistanceFromPlayer;
		return Move;
	}

	// The player hangs where it is put.
	void HoldPlayer(const FVector& Location) const
	{
		// With gravity on, the player would fall during the frames that follow and the goal could
		// no longer be told apart from one at its feet.
		Cast<ACharacter>(GetPlayer())->GetCharacterMovement()->GravityScale = 0.0f;
		MovePlayer(Location);
	}
};

// The goal keeps the player's X and Y but drops to the ground, although the player hangs 900 above
// the tank's start. The interval of 100 s rules out a second goal during the test.
TEST_F(TTankMoveTest, AMidAirPlayerIsMetAtTheGroundBelow)
{
	const FVector Above = AwayFromPlayer + FVector(800.0f, 300.0f, 900.0f);
	HoldPlayer(Above);
	ABP_TankEnemy* Tank = SpawnTank(AwayFromPlayer, MakeOutcomeTree(MakeMove(100.0f)));
	RunFrames(2);
	FVector Goal;
	ASSERT_TRUE(GetMoveGoal(*Tank, Goal));
	EXPECT_NEAR(Goal.X, Above.X, 5.0f);
	EXPECT_NEAR(Goal.Y, Above.Y, 5.0f);
	EXPECT_LT(Goal.Z, 50.0f);
	EXPECT_EQ(GetOutcome(*Tank), EOutcome::Running);
}

TEST_F(TTankMoveTest, ReTargetsOnItsIntervalWhileTheMoveRuns)
{
	MovePlayer(AwayFromPlayer + FVector(1200.0f, 0.0f, 0.0f));
	ABP_TankEnemy* Tank = SpawnTank(AwayFromPlayer, MakeOutcomeTree(MakeMove(0.5f)));
	RunFrames(2);
	uint32 MoveId = GetMoveId(*Tank);
	// A zero id would mean that no move has begun, and the first one would then be counted as a
	// replacement.
	ASSERT_NE(MoveId, 0u);
	int32 NewMoves = 0;
	for (int32 Frame = 0; Frame < 80; ++Frame)
	{
		RunFrames(1);
		const uint32 NowId = GetMoveId(*Tank);
		// Every change of id is a new move request. The 80 frames hold two intervals of 0.5 s but
		// not a third, hence two changes.
		NewMoves += NowId != MoveId ? 1 : 0;
		MoveId = NowId;
	}
	EXPECT_EQ(NewMoves, 2);
	// The moves replaced on the way ended as aborted, which does not end the task.
	EXPECT_EQ(GetOutcome(*Tank), EOutcome::Running);
}

struct FAwayCase
{
	const char* Name;
	FVector PlayerOffset;
	ETankTaskOutcome Expected;
};

TEST_F(TTankMoveTest, AwayModeMovesInFrontOfThePlayerOrFailsAtOnce)
{
	const FAwayCase Cases[] = {
	    {"InReach", FVector(600.0f, 0.0f, 0.0f), ETankTaskOutcome::Running},
	    {"FarOffTheMesh", FVector(-9000.0f, 0.0f, 0.0f), ETankTaskOutcome::Failed},
	};
	for (const FAwayCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		MovePlayer(AwayFromPlayer + Case.PlayerOffset);
		ABP_TankEnemy* Tank = SpawnTank(AwayFromPlayer, MakeOutcomeTree(MakeMove(0.5f, true, 300.0f)));
		RunFrames(60);
		EXPECT_EQ(GetOutcome(*Tank), Case.Expected);
		FVector Goal;
		// A tank with a goal must be heading 300 in front of the player, measured along the
		// player's own facing. One without a goal is right only in the case that expects failure.
		if (GetMoveGoal(*Tank, Goal))
		{
			const FVector Front = GetPlayer()->GetActorLocation() + GetPlayer()->GetActorForwardVector() * 300.0f;
			EXPECT_NEAR(Goal.X, Front.X, 5.0f);
			EXPECT_NEAR(Goal.Y, Front.Y, 5.0f);
		}
		else
		{
			EXPECT_EQ(Case.Expected, EOutcome::Failed);
		}
		// The tank is removed and a frame run so that it cannot get in the way of the next case,
		// which spawns at the same place.
		Tank->Destroy();
		RunFrames(1);
	}
}

// The distance line appears only in away mode, since moving towards the player does not use it.
TEST_F(TTankMoveTest, DescribesEitherMode)
{
	EXPECT_EQ(MakeMove(2.0f)->GetStaticDescription(),
	          FString(TEXT("DirectionChangeDuration: 2.00\nRandom Deviation: 0.00\nAcceptance Radius: 50.00\nMode: "
	                       "Towards Player")));
	EXPECT_EQ(MakeMove(2.0f, true, 300.0f)->GetStaticDescription(),
	          FString(TEXT("DirectionChangeDuration: 2.00\nRandom Deviation: 0.00\nAcceptance Radius: 50.00\nMode: "
	                       "Away From Player\nDistance: 300.00")));
}
} // namespace
