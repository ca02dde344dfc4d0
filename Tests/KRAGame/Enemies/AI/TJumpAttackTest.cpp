/*
 * Checks the speed enemy's leap from start to end: when an obstacle may stop it, whom it hurts,
 * and that facing comes back afterwards. Most tests run a small tree of the jump followed by a
 * marker that sets Strafe, so reaching Strafe means that the jump succeeded. The runner starts its
 * tree on spawning, so player and walls must be in place first. The last test uses the game's own
 * behavior tree asset and follows the leap through the Attack state instead.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/BoxComponent.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/AI/TJumpAttack.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Framework/HealthComponent.h"
#include "Props/BP_Wall.h"

#include <gtest/gtest.h>

namespace
{
using enum EEnemyState;

class TJumpAttackTest : public EnemyKindTestWorld
{
protected:
	// A runner at the arena's side, leaping along +X at a player that far ahead.
	ABP_SpeedEnemy* SpawnRunner(float CollisionCheckDelay, const FVector& PlayerOffset)
	{
		// The player moves before the runner exists, because the jump begins with the spawn and
		// takes its aim from where the player stands then.
		MovePlayer(AwayFromPlayer + PlayerOffset);
		// The box reaches past the capsule, so the sweep meets an obstacle before the body stops at it.
		return SpawnKind<ABP_SpeedEnemy>(AwayFromPlayer, MakeJumpTree(CollisionCheckDelay),
		                                 [](ABP_SpeedEnemy& Runner)
		                                 { Runner.GetBoxComponent()->InitBoxExtent(FVector(60.0f, 60.0f, 60.0f)); });
	}

	// The jump, then a marker of its success.
	static UBehaviorTree* MakeJumpTree(float CollisionCheckDelay)
	{
		UTJumpAttack* Jump = NewObject<UTJumpAttack>();
		Jump->CollisionCheckDelay = CollisionCheckDelay;
		return MakeTree({Jump, MakeStateMarker(Strafe)});
	}

	void PlaceWall(float Distance) const
	{
		// The qualified name is needed: this one-argument version hides the base's PlaceWall
		// inside the class.
		EnemyKindTestWorld::PlaceWall(AwayFromPlayer + FVector(Distance, 0.0f, 100.0f), FVector(5.0f, 300.0f, 300.0f));
	}

	// Relies on nothing but the marker setting Strafe, which holds for MakeJumpTree's tree but not
	// for the shipped one.
	static bool Finished(const APawn& Runner) { return GetState(Runner) == static_cast<uint8>(Strafe); }

	float GetPlayerHealth() const
	{
		return GetPlayer()->FindComponentByClass<UHealthComponent>()->BP_GetCurrentHealth();
	}
};

struct FDelayCase
{
	const char* Name;
	float CollisionCheckDelay;
	bool bRunningAfterAFewFrames;
};

// Seven frames fall within the 0.2 s delay, so that jump must still run, while without a delay it
// has already ended.
TEST_F(TJumpAttackTest, NothingEndsTheJumpDuringItsDelay)
{
	const FDelayCase Cases[] = {{"NoDelay", 0.0f, false}, {"Delay", 0.2f, true}};
	for (const FDelayCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		PlaceWall(150.0f);
		ABP_SpeedEnemy* Runner = SpawnRunner(Case.CollisionCheckDelay, FVector(2000.0f, 0.0f, 0.0f));
		RunFrames(7);
		EXPECT_EQ(!Finished(*Runner), Case.bRunningAfterAFewFrames);
		Runner->Destroy();
		for (AActor* Wall : GetActorsOfClass(ABP_Wall::StaticClass()))
		{
			// Clears the wall placed for this case, which lies ahead of the start, and leaves
			// walls level with or behind it. The frame that follows lets the removals take effect
			// before the next case.
			if (Wall->GetActorLocation().X > AwayFromPlayer.X)
			{
				Wall->Destroy();
			}
		}
		RunFrames(1);
	}
}

TEST_F(TJumpAttackTest, TheFirstObstacleAfterTheDelayEndsItAndOnlyThePlayerIsHurt)
{
	// The player high up ahead makes an arc that clears the floor for longer than the delay.
	PlaceWall(250.0f);
	const float HealthBefore = GetPlayerHealth();
	ABP_SpeedEnemy* Runner = SpawnRunner(0.2f, FVector(600.0f, 0.0f, 500.0f));
	EXPECT_FALSE(Runner->IsFacingEnabled());
	EXPECT_NEAR(Runner->GetActorRotation().Pitch, Runner->JumpAttackPitch, 0.5f);
	RunFrames(40);
	EXPECT_TRUE(Finished(*Runner));
	// The wall stands 250 ahead, so ending short of it shows that the wall stopped the leap and
	// not the player at 600.
	EXPECT_LT(Runner->GetActorLocation().X, AwayFromPlayer.X + 250.0f);
	EXPECT_EQ(GetPlayerHealth(), HealthBefore);
	EXPECT_TRUE(Runner->IsFacingEnabled());
}

TEST_F(TJumpAttackTest, LandingOnThePlayerHurtsIt)
{
	const float HealthBefore = GetPlayerHealth();
	ABP_SpeedEnemy* Runner = SpawnRunner(0.0f, FVector(200.0f, 0.0f, 0.0f));
	RunFrames(30);
	EXPECT_TRUE(Finished(*Runner));
	// The loss must equal one hit exactly, so a jump that hurt the player on several frames would
	// fail here.
	EXPECT_FLOAT_EQ(HealthBefore - GetPlayerHealth(), Runner->JumpAttackDamage);
	EXPECT_TRUE(Runner->IsFacingEnabled());
}

TEST_F(TJumpAttackTest, AnAbortedJumpFacesAgain)
{
	ABP_SpeedEnemy* Runner = SpawnRunner(0.2f, FVector(2000.0f, 0.0f, 0.0f));
	// Facing is off only while the jump runs, so this makes sure there is a jump to abort.
	// Stopping the tree must then restore facing without reaching the marker.
	ASSERT_FALSE(Runner->IsFacingEnabled());
	GetTreeComponent(*Runner)->StopLogic(TEXT("Test"));
	EXPECT_TRUE(Runner->IsFacingEnabled());
	EXPECT_FALSE(Finished(*Runner));
}

TEST_F(TJumpAttackTest, WithoutAPlayerTheRunnerWaitsWhereItStands)
{
	GetPlayer()->Destroy();
	RunFrames(1);
	ABP_SpeedEnemy* Runner = SpawnKind<ABP_SpeedEnemy>(AwayFromPlayer, MakeJumpTree(0.0f));
	RunFrames(20);
	EXPECT_TRUE(Runner->IsFacingEnabled());
	EXPECT_FALSE(Finished(*Runner));
	EXPECT_NEAR(Runner->GetActorLocation().X, AwayFromPlayer.X, 1.0f);
	// The jump is still the active task: lacking a player it neither fails nor succeeds, but stays
	// in progress.
	EXPECT_EQ(GetTreeComponent(*Runner)->GetActiveTask()->GetClass(), UTJumpAttack::StaticClass());
}

// The floor's runner as it ships, box and tree, is sent at the player just beyond a wall.
TEST_F(TJumpAttackTest, TheShippedRunnersLeapEndsOnAWallBetweenItAndThePlayer)
{
	PlaceWall(150.0f);
	MovePlayer(AwayFromPlayer + FVector(250.0f, 0.0f, 0.0f));
	const float HealthBefore = GetPlayerHealth();
	ABP_SpeedEnemy* Runner = SpawnKind<ABP_SpeedEnemy>(
	    AwayFromPlayer, LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/Enemies/BT_SpeedEnemy.BT_SpeedEnemy")));
	SetState(*Runner, Attack);
	bool bLeapt = false;
	bool bLeapEnded = false;
	for (int32 Frame = 0; Frame < 90 && !bLeapEnded; ++Frame)
	{
		RunFrames(1);
		const bool bLeaping = GetState(*Runner) == static_cast<uint8>(Attack);
		// The leap counts as over only if Attack was seen after some earlier frame, so a runner
		// that never leapt does not pass. Attack, Attack, Seek ends the loop on the third frame;
		// without an end it gives up after 90.
		bLeapEnded = bLeapt && !bLeaping;
		bLeapt = bLeapt || bLeaping;
	}
	EXPECT_TRUE(bLeapEnded);
	EXPECT_LT(Runner->GetActorLocation().X, AwayFromPlayer.X + 150.0f);
	EXPECT_EQ(GetPlayerHealth(), HealthBefore);
}
} // namespace
