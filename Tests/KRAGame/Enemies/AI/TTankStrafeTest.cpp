/*
 * Checks which spot beside a ranged enemy the strafe task takes as its move goal, and that it
 * fails when no spot will do. Each candidate case puts the player straight ahead along X, lays
 * walls or pawns across chosen sight lines, rebuilds navigation and then spawns the enemy with a
 * tree that marks how the task ended. The spawn comes last because the choice depends on obstacles
 * and navigation that must already be there. Two more tests give the same task to a melee enemy
 * and compare the settings text.
 */
#include "TankTaskTestWorld.h"

#include "Enemies/AI/TTankStrafe.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"

#include <gtest/gtest.h>

namespace
{
constexpr float PlayerDistance = 1000.0f;

class TTankStrafeTest : public TankTaskTestWorld
{
protected:
	static UTTankStrafe* MakeStrafe(float RetryAmount)
	{
		UTTankStrafe* Strafe = NewObject<UTTankStrafe>();
		Strafe->DirectionChangeDuration = 100.0f;
		Strafe->AcceptanceRadius = 10.0f;
		Strafe->bRequiresLOS = true;
		Strafe->StrafeDistance = 500.0f;
		Strafe->StrafeRetryAmount = RetryAmount;
		return Strafe;
	}

	// The line from the candidate Offset to the side of the enemy to the player crosses this point, on either side.
	static FVector GetSightLineMiddle(float Offset)
	{
		// Seen from the enemy, a candidate at (0, 500) and the player at (1000, 0) have their
		// middle at (500, 250), hence the halves.
		return AwayFromPlayer + FVector(PlayerDistance * 0.5f, Offset * 0.5f, 0.0f);
	}
};

struct FCandidateCase
{
	const char* Name;
	TArray<float> WalledOffsets;
	TArray<float> PawnOffsets;
	bool bLongWall;
	float RetryAmount;
	// Distance to the side of the goal; negative when the strafe fails.
	float ExpectedOffset;
};

const FCandidateCase CandidateCases[] = {
    {"OpenFloor", {}, {}, false, 100.0f, 500.0f},
    {"WallsHideTheFarthest", {500.0f, 400.0f}, {}, false, 100.0f, 300.0f},
    {"PawnsDoNotHideThePlayer", {}, {500.0f}, false, 100.0f, 500.0f},
    {"CoarseSteps", {500.0f}, {}, false, 250.0f, 250.0f},
    // Steps that miss the enemy's own place: a line from inside its body stops at the body.
    {"NothingInSightFails", {}, {}, true, 300.0f, -1.0f},
    {"NoStepFailsAtOnce", {}, {}, false, 0.0f, -1.0f},
};

class TTankStrafeCandidateTest : public TTankStrafeTest, public testing::WithParamInterface<FCandidateCase>
{
};

TEST_P(TTankStrafeCandidateTest, TakesTheFarthestCandidateInSightOfThePlayer)
{
	const FCandidateCase& Case = GetParam();
	MovePlayer(AwayFromPlayer + FVector(PlayerDistance, 0.0f, 0.0f));
	for (const float Offset : Case.WalledOffsets)
	{
		// Both sides get a wall, or the task could take the same distance on the open side.
		// Offsets 500 and 400 put walls at 250 and 200 to the side, while the line from 300
		// crosses at 150 and stays open.
		PlaceWall(GetSightLineMiddle(Offset), FVector(5.0f, 20.0f, 200.0f));
		PlaceWall(GetSightLineMiddle(-Offset), FVector(5.0f, 20.0f, 200.0f));
	}
	for (const float Offset : Case.PawnOffsets)
	{
		SpawnEnemy(GetSightLineMiddle(Offset));
		SpawnEnemy(GetSightLineMiddle(-Offset));
	}
	if (Case.bLongWall)
	{
		PlaceWall(GetSightLineMiddle(0.0f), FVector(5.0f, 700.0f, 200.0f));
	}
	RebuildNavigation();
	ABP_RangedEnemy* Turret = SpawnKind<ABP_RangedEnemy>(AwayFromPlayer, MakeOutcomeTree(MakeStrafe(Case.RetryAmount)));
	FVector Goal;
	if (Case.ExpectedOffset < 0.0f)
	{
		// A failed strafe must also leave no move under way, so the goal is checked along with the
		// outcome.
		EXPECT_EQ(GetOutcome(*Turret), EOutcome::Failed);
		EXPECT_FALSE(GetMoveGoal(*Turret, Goal));
	}
	else
	{
		EXPECT_EQ(GetOutcome(*Turret), EOutcome::Running);
		ASSERT_TRUE(GetMoveGoal(*Turret, Goal));
		// Either side is a right answer, so the distance is compared without its sign.
		EXPECT_NEAR(FMath::Abs(Goal.Y - AwayFromPlayer.Y), Case.ExpectedOffset, 5.0f);
		EXPECT_NEAR(Goal.X, AwayFromPlayer.X, 5.0f);
	}
}

INSTANTIATE_TEST_SUITE_P(Candidates, TTankStrafeCandidateTest, testing::ValuesIn(CandidateCases),
                         [](const testing::TestParamInfo<FCandidateCase>& Info) { return Info.param.Name; });

TEST_F(TTankStrafeTest, OnlyTurretsStrafe)
{
	MovePlayer(AwayFromPlayer + FVector(PlayerDistance, 0.0f, 0.0f));
	ABP_MeleeEnemy* Drill = SpawnKind<ABP_MeleeEnemy>(AwayFromPlayer, MakeOutcomeTree(MakeStrafe(100.0f)));
	RunFrames(10);
	FVector Goal;
	// For a melee enemy the task starts no move and does not end either: after ten frames it still
	// counts as running.
	EXPECT_FALSE(GetMoveGoal(*Drill, Goal));
	EXPECT_EQ(GetOutcome(*Drill), EOutcome::Running);
}

TEST_F(TTankStrafeTest, DescribesItsSettings)
{
	UTTankStrafe* Strafe = MakeStrafe(100.0f);
	EXPECT_EQ(Strafe->GetStaticDescription(),
	          FString(TEXT("DirectionChangeDuration: 100.00\nRandomDeviation: 0.00\nAcceptanceRadius: 10.00\nRequires "
	                       "LOS:true\nExit On Timeout:false\nStrafe Distance:500.00\nStrafe Retry Amount:100.00")));
}
} // namespace
