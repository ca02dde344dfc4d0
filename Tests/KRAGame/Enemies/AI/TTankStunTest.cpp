/*
 * Checks that the stun task turns a ranged enemy's body and turret in opposite directions and
 * keeps it from facing or aiming at the player until the task is aborted. The first test runs the
 * task alone in a small tree; the second reaches the stunned state through two of the game's own
 * trees. Both read the yaw, run some frames and compare the turn.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/TTankStun.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"

#include <gtest/gtest.h>

namespace
{
class TTankStunTest : public EnemyKindTestWorld
{
};

TEST_F(TTankStunTest, SpinsTheBodyOneWayAndTheTurretTheOtherUntilAborted)
{
	UTTankStun* Stun = NewObject<UTTankStun>();
	Stun->SpinSpeed = 180.0f;
	ABP_RangedEnemy* Turret = SpawnKind<ABP_RangedEnemy>(AwayFromPlayer, MakeTree({Stun}));
	EXPECT_FALSE(Turret->IsFacingEnabled());
	EXPECT_FALSE(Turret->GetRangedAttackStats()->bAimAtPlayer);
	const float BodyYaw = Turret->GetActorRotation().Yaw;
	const float TurretYaw = Turret->GetTurretMeshComponent()->GetComponentRotation().Yaw;
	RunFrames(30);
	const float BodyTurn = FMath::FindDeltaAngleDegrees(BodyYaw, Turret->GetActorRotation().Yaw);
	const float TurretTurn =
	    FMath::FindDeltaAngleDegrees(TurretYaw, Turret->GetTurretMeshComponent()->GetComponentRotation().Yaw);
	// 180 degrees a second for 30 frames, half a second, makes 90 degrees. Either direction passes
	// for the body, but the turret must then mirror it in world space.
	EXPECT_NEAR(FMath::Abs(BodyTurn), 90.0f, 1.0f);
	EXPECT_NEAR(TurretTurn, -BodyTurn, 1.0f);

	// Stopping the tree aborts the running task, which has to give back both facing and aiming.
	GetTreeComponent(*Turret)->StopLogic(TEXT("Test"));
	EXPECT_TRUE(Turret->IsFacingEnabled());
	EXPECT_TRUE(Turret->GetRangedAttackStats()->bAimAtPlayer);
	EXPECT_EQ(Stun->GetStaticDescription(), FString(TEXT("Spin Speed: 180.00\nRandom Deviation: 0.00\n")));
}

// A stunned turret of the floor spins through its own tree, its gun off the player, while the stun lasts.
TEST_F(TTankStunTest, TheShippedTurretsSpinWhileStunned)
{
	for (const TCHAR* TreePath :
	     {TEXT("/Game/Enemies/BT_RangedEnemy.BT_RangedEnemy"), TEXT("/Game/Enemies/BT_LargeEnemy.BT_LargeEnemy")})
	{
		SCOPED_TRACE(TreePath);
		ABP_RangedEnemy* Turret =
		    SpawnKind<ABP_RangedEnemy>(AwayFromPlayer, LoadObject<UBehaviorTree>(nullptr, TreePath));
		// The time is written before the state, so a branch that starts on the state change finds
		// its duration. Ten frames are far shorter than 5 seconds.
		GetBlackboard(*Turret)->SetValueAsFloat(EnemyTreeBuilder::StunTimeKeyName, 5.0f);
		SetState(*Turret, EEnemyState::Stunned);
		const float BodyYaw = Turret->GetActorRotation().Yaw;
		RunFrames(10);
		EXPECT_EQ(GetState(*Turret), static_cast<uint8>(EEnemyState::Stunned));
		EXPECT_FALSE(Turret->GetRangedAttackStats()->bAimAtPlayer);
		EXPECT_GT(FMath::Abs(FMath::FindDeltaAngleDegrees(BodyYaw, Turret->GetActorRotation().Yaw)), 20.0f);
		// The next tree's enemy spawns at the same spot, so this one has to be gone first.
		Turret->Destroy();
		RunFrames(1);
	}
}
} // namespace
