/*
 * Checks how the melee and speed monitors choose between Seek and Attack by the player's distance,
 * and how a hit stop switches facing off and on. Start spawns the enemy and configures a matching
 * monitor, so it must come before any Tick or PlacePlayerAhead. Tests then set a state or place
 * the player, tick the monitor by hand and read the result from the blackboard and the enemy.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/AI/SMonitorMeleeEnemy.h"
#include "Enemies/AI/SMonitorSpeedEnemy.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"

#include <gtest/gtest.h>

namespace
{
class SMonitorMeleeEnemyTest : public EnemyKindTestWorld
{
protected:
	template <typename TMonitor, typename TEnemy> void Start(float HitstopDuration = 0.3f)
	{
		Enemy = SpawnKind<TEnemy>(AwayFromPlayer);
		// With no rotation the enemy looks along +X, the direction in which PlacePlayerAhead and
		// the wall of the reach test are laid out.
		Enemy->SetActorRotation(FRotator::ZeroRotator);
		Monitor = NewObject<TMonitor>();
		EnemyTreeBuilder::ConfigureMonitor(*Monitor, TickStep, HitstopDuration);
	}

	void Tick(float DeltaSeconds = TickStep) { Monitor->TickNode(*GetTreeComponent(*Enemy), Memory, DeltaSeconds); }
	void PlacePlayerAhead(float Distance) const
	{
		MovePlayer(Enemy->GetActorLocation() + FVector(Distance, 0.0f, 0.0f));
	}

	ABaseEnemy* Enemy = nullptr;
	USMonitorBaseEnemy* Monitor = nullptr;
	alignas(16) uint8 Memory[32] = {};
};

struct FReachCase
{
	const char* Name;
	float PlayerDistance;
	bool bWallBetween;
	EEnemyState Expected;
};

// The reach is 150, so a player at 100 is inside it and one at 200 is not. The wall stands at 50,
// where it is met before the player.
const FReachCase ReachCases[] = {
    {"ThePlayerRightAheadIsAttacked", 100.0f, false, EEnemyState::Attack},
    {"AWallBetweenHidesThePlayer", 100.0f, true, EEnemyState::Seek},
    {"ThePlayerOutOfReachIsNot", 200.0f, false, EEnemyState::Seek},
};

class SMonitorMeleeReachTest : public SMonitorMeleeEnemyTest, public ::testing::WithParamInterface<FReachCase>
{
};

TEST_P(SMonitorMeleeReachTest, TheDrillAttacksOnlyWhatItsReachFindsFirst)
{
	Start<USMonitorMeleeEnemy, ABP_MeleeEnemy>();
	// The distances in the table only make sense for this range, so a changed default stops the
	// test here instead of failing its cases confusingly.
	ASSERT_EQ(Cast<AMeleeEnemy>(Enemy)->MeleeAttackRange, 150.0f);
	PlacePlayerAhead(GetParam().PlayerDistance);
	if (GetParam().bWallBetween)
	{
		PlaceWall(Enemy->GetActorLocation() + FVector(50.0f, 0.0f, 0.0f), FVector(2.0f, 100.0f, 100.0f));
	}
	Tick();
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(SMonitorMeleeEnemyTest, SMonitorMeleeReachTest, ::testing::ValuesIn(ReachCases),
                         [](const ::testing::TestParamInfo<FReachCase>& Info) { return Info.param.Name; });

// Ticks of 0.2 add up against a length of 0.3: after the first the stop still holds, after the
// second 0.4 has passed, which brings back both facing and Seek.
TEST_F(SMonitorMeleeEnemyTest, TheHitStopHoldsFacingOffUntilItEndsInSeek)
{
	Start<USMonitorMeleeEnemy, ABP_MeleeEnemy>(0.3f);
	SetState(*Enemy, EEnemyState::Damaged);
	Tick(0.2f);
	EXPECT_FALSE(Enemy->IsFacingEnabled());
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Damaged));
	Tick(0.2f);
	EXPECT_TRUE(Enemy->IsFacingEnabled());
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
}

// No time passes and none is required, so reaching the length must count as the end, not only
// exceeding it.
TEST_F(SMonitorMeleeEnemyTest, AHitStopOfNoLengthEndsOnItsFirstTick)
{
	Start<USMonitorMeleeEnemy, ABP_MeleeEnemy>(0.0f);
	SetState(*Enemy, EEnemyState::Damaged);
	Tick(0.0f);
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
	EXPECT_TRUE(Enemy->IsFacingEnabled());
}

TEST_F(SMonitorMeleeEnemyTest, TheRunnerFacesItsWayUntilThePlayerIsWithinJumpingReach)
{
	Start<USMonitorSpeedEnemy, ABP_SpeedEnemy>();
	PlacePlayerAhead(400.0f);
	// Facing starts switched off so that the first tick has to turn it on itself. At 400 the
	// runner keeps seeking, at 250 it attacks and gives up facing.
	Enemy->SetFacingEnabled(false);
	Tick();
	EXPECT_TRUE(Enemy->IsFacingEnabled());
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Seek));
	PlacePlayerAhead(250.0f);
	Tick();
	EXPECT_FALSE(Enemy->IsFacingEnabled());
	EXPECT_EQ(GetState(*Enemy), static_cast<uint8>(EEnemyState::Attack));
}

TEST_F(SMonitorMeleeEnemyTest, TheDescriptionNamesOnlyKeysOfTheirKind)
{
	Start<USMonitorMeleeEnemy, ABP_MeleeEnemy>(0.25f);
	UBehaviorTree* Tree = MakeWaitingTree();
	// The damaged flag is read as a bool but this key holds a float, so resolving the selectors
	// against the tree's blackboard must leave it invalid while the state key keeps its name.
	Monitor->DamagedFlagKey = FBlackboardKeySelector(EnemyTreeBuilder::StunTimeKeyName);
	Monitor->InitializeFromAsset(*Tree);
	EXPECT_EQ(Monitor->GetStaticDescription(),
	          FString(TEXT("Blackboard Key: EnemyState\nDamaged Flag Key: invalid\nHitstopDuration: 0.25")));
}
} // namespace
