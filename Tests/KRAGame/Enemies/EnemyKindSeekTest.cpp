/*
 * Runs enemies on their own behavior trees across an arena and checks how they seek the player.
 * SpawnSeeker sets up a far-off player and an enemy already seeking it. The tests then step frames
 * and watch the tree's state and the move goal: the goal must follow a player who has moved, the
 * seek must end in an attack, and a stun must interrupt it only for a while. Each kind comes in
 * through a spawn function in the case, so one test body serves them all.
 */
#include "AI/TankTaskTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/AI/TTankMove.h"
#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Enemies/EnemyState.h"
#include "Enemies/EnemyTreeBuilder.h"

#include <gtest/gtest.h>

namespace
{
// Declared early because the spawn pointer in the case struct names the fixture before it is
// defined.
class EnemyKindSeekTest;

struct FKindSeekCase
{
	const char* Name;
	ABaseEnemy* (*Spawn)(EnemyKindSeekTest& World, const FVector& Location);
	// Long enough for the kind to cross the arena and come near enough to attack.
	int32 CloseInFrames;
};

// One corner of the navigation to the other: out of every kind's attack range, also after the player has moved to
// a third corner.
const FVector EnemyCorner(-1300.0f, -1300.0f, 0.0f);
const FVector PlayerCorner(1300.0f, 1300.0f, 0.0f);
// 2600 units from each of the other two corners, far beyond GoalTolerance, so the old goal can't
// be mistaken for the new one.
const FVector DodgeCorner(1300.0f, -1300.0f, 0.0f);
constexpr float GoalTolerance = 5.0f;

// Kinds running their own trees in the arena with navigation, the player standing far off.
class EnemyKindSeekTest : public TankTaskTestWorld, public ::testing::WithParamInterface<FKindSeekCase>
{
public:
	// Static, with the fixture passed in, because the case holds a plain function pointer. It is
	// public because the case table outside the class takes its address. The tree is read from the
	// class defaults, before an instance exists.
	template <typename T> static ABaseEnemy* SpawnWithOwnTree(EnemyKindSeekTest& World, const FVector& Location)
	{
		return World.SpawnKind<T>(Location, GetDefault<T>()->BehaviorTree.Get());
	}

protected:
	ABaseEnemy* SpawnSeeker()
	{
		// The player is moved first, so that the tree finds it in the far corner from its first
		// frames on.
		MovePlayer(AwayFromPlayer + PlayerCorner);
		ABaseEnemy* Enemy = GetParam().Spawn(*this, AwayFromPlayer + EnemyCorner);
		// An ASSERT can't be used here, as it returns without a value, so a test carries on after
		// a failure at this point.
		EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
		return Enemy;
	}

	// An enemy without a move goal counts as not moving there, and Goal is then left unread.
	// Height is ignored.
	static bool IsMovingTo(const APawn& Enemy, const FVector& Location)
	{
		FVector Goal;
		return GetMoveGoal(Enemy, Goal) && FVector::Dist2D(Goal, Location) <= GoalTolerance;
	}
};

TEST_P(EnemyKindSeekTest, TurnsToWhereThePlayerHasGoneWithinItsRolledIntervalFacingItAllTheWay)
{
	ABaseEnemy* Enemy = SpawnSeeker();
	const UTTankMove* Move = Cast<UTTankMove>(GetTreeComponent(*Enemy)->GetActiveTask());
	ASSERT_NE(Move, nullptr);
	ASSERT_FALSE(Move->bAwayFromPlayer);
	ASSERT_TRUE(IsMovingTo(*Enemy, GetPlayer()->GetActorLocation()));

	// The interval was rolled when the move began, within the frames the spawn ran.
	const float Earliest = Move->DirectionChangeDuration - Move->RandomDeviation - 2.0f * FrameStep;
	// Elapsed grows in whole frames, so an interval that runs out within a frame is seen only at
	// its end; the extra frame allows for that.
	const float Latest = Move->DirectionChangeDuration + Move->RandomDeviation + FrameStep;
	MovePlayer(AwayFromPlayer + DodgeCorner);
	const FVector Dodged = GetPlayer()->GetActorLocation();
	float Elapsed = 0.0f;
	// If the goal never changes, the loop still ends, one step past Latest, and the checks below
	// fail.
	while (!IsMovingTo(*Enemy, Dodged) && Elapsed <= Latest)
	{
		// Switched off before each frame, so finding it on afterwards proves that this very frame
		// switched it on again.
		Enemy->SetFacingEnabled(false);
		RunFrames(1);
		Elapsed += FrameStep;
		ASSERT_TRUE(Enemy->IsFacingEnabled()) << Elapsed;
	}
	EXPECT_TRUE(IsMovingTo(*Enemy, Dodged));
	EXPECT_GE(Elapsed, Earliest);
	EXPECT_LE(Elapsed, Latest);
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
}

TEST_P(EnemyKindSeekTest, ClosesInUntilItsAttackReachesThePlayer)
{
	ABaseEnemy* Enemy = SpawnSeeker();
	// Stops at the first state other than Seek, so the attack has to follow the seek directly.
	// CloseInFrames is only an upper limit.
	for (int32 Frame = 0; Frame < GetParam().CloseInFrames && GetState(*Enemy) == static_cast<uint8>(EEnemyState::Seek);
	     ++Frame)
	{
		RunFrames(1);
	}
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Attack));
}

TEST_P(EnemyKindSeekTest, AStunStopsTheSeekWhereItIsAndTheSeekDrivesOnAfterIt)
{
	ABaseEnemy* Enemy = SpawnSeeker();
	RunFrames(30);
	ASSERT_TRUE(IsMovingTo(*Enemy, GetPlayer()->GetActorLocation()));
	GetBlackboard(*Enemy)->SetValueAsFloat(EnemyTreeBuilder::StunTimeKeyName, 1.0f);
	// Gives the tree up to ten frames to react to the stun time written to the blackboard.
	for (int32 Frame = 0; Frame < 10 && GetState(*Enemy) != static_cast<uint8>(EEnemyState::Stunned); ++Frame)
	{
		RunFrames(1);
	}
	ASSERT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Stunned));
	// Let it brake to a halt.
	RunFrames(10);
	// Taken after braking, so that the distance measured below doesn't include the slide to a
	// halt.
	const FVector Halted = Enemy->GetActorLocation();
	RunFrames(20);
	FVector Goal;
	EXPECT_FALSE(GetMoveGoal(*Enemy, Goal));
	EXPECT_LT(FVector::Dist2D(Enemy->GetActorLocation(), Halted), 1.0f);

	// 70 to 80 frames have passed since the stun was written once these have run. The stun must
	// outlast the halt check, at most 40 frames in, and be over by this point.
	RunFrames(40);
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
	EXPECT_TRUE(IsMovingTo(*Enemy, GetPlayer()->GetActorLocation()));
}

// Has to come after the fixture, whose static members it points to.
const FKindSeekCase KindSeekCases[] = {
    {"Melee", &EnemyKindSeekTest::SpawnWithOwnTree<ABP_MeleeEnemy>, 700},
    {"Ranged", &EnemyKindSeekTest::SpawnWithOwnTree<ABP_RangedEnemy>, 1000},
    {"Large", &EnemyKindSeekTest::SpawnWithOwnTree<ABP_LargeEnemy>, 1200},
    {"Speed", &EnemyKindSeekTest::SpawnWithOwnTree<ABP_SpeedEnemy>, 400},
};

INSTANTIATE_TEST_SUITE_P(EnemyKindSeekTest, EnemyKindSeekTest, ::testing::ValuesIn(KindSeekCases),
                         [](const ::testing::TestParamInfo<FKindSeekCase>& Info) { return Info.param.Name; });
} // namespace
