/*
 * Checks the turret's monitor: how range, sight and the fire interval lead from one state to the
 * next, and how a hit stop interrupts aiming. The fixture gives turrets a fixed range and fire
 * rate and ticks one configured monitor by hand, with a node memory block for each turret. The
 * fire timer is a member of that monitor and not part of the node memory, so tests can set it
 * directly, and turrets ticked through the same monitor affect each other.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/AI/SMonitorRangedEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"

#include <gtest/gtest.h>

namespace
{
using enum EEnemyState;

class SMonitorRangedEnemyTest : public EnemyKindTestWorld
{
protected:
	ABP_RangedEnemy* SpawnTurret(const FVector& Location = AwayFromPlayer)
	{
		return SpawnKind<ABP_RangedEnemy>(Location, nullptr,
		                                  [](ABP_RangedEnemy& Turret)
		                                  {
			                                  Turret.RangedAttackStats.MaximumDistance = 500.0f;
			                                  // Two shots a second make a fire interval of 0.5 s,
			                                  // and the zero deviation keeps it exact. The timing
			                                  // tests depend on that number.
			                                  Turret.RangedAttackStats.FireRate = 2.0f;
			                                  Turret.RangedAttackStats.FireRateDeviation = 0.0f;
		                                  });
	}

	void SetUp() override
	{
		EnemyKindTestWorld::SetUp();
		Monitor = NewObject<USMonitorRangedEnemy>();
		EnemyTreeBuilder::ConfigureMonitor(*Monitor, TickStep, 0.3f);
	}

	void Tick(const APawn& Turret, uint8* Memory, float DeltaSeconds = TickStep)
	{
		Monitor->TickNode(*GetTreeComponent(Turret), Memory, DeltaSeconds);
	}

	USMonitorRangedEnemy* Monitor = nullptr;
	alignas(16) uint8 Memory[32] = {};
	// The second turret gets its own block, so anything the two still share must live in the
	// monitor.
	alignas(16) uint8 OtherMemory[32] = {};
};

struct FMatrixCase
{
	const char* Name;
	EEnemyState State;
	bool bInRange;
	bool bInSight;
	EEnemyState Expected;
};

// All twelve combinations of three starting states, range and sight. Seek and Attack need both
// range and sight to end in Attack.
const FMatrixCase MatrixCases[] = {
    {"SeekInRangeInSight", Seek, true, true, Attack},
    {"SeekInRangeHidden", Seek, true, false, Seek},
    {"SeekFarInSight", Seek, false, true, Seek},
    {"SeekFarHidden", Seek, false, false, Seek},
    {"AttackInRangeInSight", Attack, true, true, Attack},
    {"AttackInRangeHidden", Attack, true, false, Seek},
    {"AttackFarInSight", Attack, false, true, Seek},
    {"AttackFarHidden", Attack, false, false, Seek},
    // Strafing decides by sight alone.
    {"StrafeInRangeInSight", Strafe, true, true, Attack},
    {"StrafeInRangeHidden", Strafe, true, false, Seek},
    {"StrafeFarInSight", Strafe, false, true, Attack},
    {"StrafeFarHidden", Strafe, false, false, Seek},
};

class SMonitorRangedMatrixTest : public SMonitorRangedEnemyTest, public ::testing::WithParamInterface<FMatrixCase>
{
};

TEST_P(SMonitorRangedMatrixTest, RangeSightAndStateChooseTheNextState)
{
	const FMatrixCase& Case = GetParam();
	ABP_RangedEnemy* Turret = SpawnTurret();
	// The turret's range is 500, so 400 lies inside and 700 outside. The wall at 200 stands
	// between turret and player in either case.
	const float Distance = Case.bInRange ? 400.0f : 700.0f;
	MovePlayer(Turret->GetActorLocation() + FVector(Distance, 0.0f, 0.0f));
	if (!Case.bInSight)
	{
		PlaceWall(Turret->GetActorLocation() + FVector(200.0f, 0.0f, 0.0f), FVector(5.0f, 300.0f, 300.0f));
	}
	SetState(*Turret, Case.State);
	// Far past the 0.5 s interval, so a strafing turret decides on this very tick instead of
	// waiting.
	Monitor->FireTimer = 10.0f;
	Tick(*Turret, Memory);
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(SMonitorRangedEnemyTest, SMonitorRangedMatrixTest, ::testing::ValuesIn(MatrixCases),
                         [](const ::testing::TestParamInfo<FMatrixCase>& Info) { return Info.param.Name; });

// The timer runs on from the last tick spent in Attack: 0.3 s is short of the 0.5 s interval, and
// 0.2 s more reaches it.
TEST_F(SMonitorRangedEnemyTest, StrafingDecidesOnceTheFireIntervalHasPassedAndOnEveryTickAfter)
{
	ABP_RangedEnemy* Turret = SpawnTurret();
	MovePlayer(Turret->GetActorLocation() + FVector(400.0f, 0.0f, 0.0f));
	SetState(*Turret, Attack);
	// Ticking in Attack is what restarts the timer. Further down the state is put back to Strafe
	// without such a tick, so the timer is still past the interval and 0.01 s is enough to decide.
	Tick(*Turret, Memory);
	SetState(*Turret, Strafe);
	Tick(*Turret, Memory, 0.3f);
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Strafe));
	Tick(*Turret, Memory, 0.2f);
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Attack));
	SetState(*Turret, Strafe);
	Tick(*Turret, Memory, 0.01f);
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Attack));
}

TEST_F(SMonitorRangedEnemyTest, TurretsOfOneTreeShareTheFireTimer)
{
	ABP_RangedEnemy* First = SpawnTurret();
	// Set 200 to the side, this turret is about 447 from the player, still within its range of
	// 500.
	ABP_RangedEnemy* Second = SpawnTurret(AwayFromPlayer + FVector(0.0f, 200.0f, 0.0f));
	MovePlayer(First->GetActorLocation() + FVector(400.0f, 0.0f, 0.0f));
	SetState(*First, Strafe);
	Tick(*First, Memory, 0.3f);
	SetState(*Second, Attack);
	Tick(*Second, OtherMemory, 0.3f);
	// The second turret's attack restarted the first one's count: 0.3 s since, not 0.6 s.
	Tick(*First, Memory, 0.3f);
	// With a timer of its own the first turret would have counted 0.6 s, passed the 0.5 s interval
	// and gone to Attack.
	EXPECT_EQ(GetState(*First), static_cast<uint8>(Strafe));
	EXPECT_FLOAT_EQ(Monitor->FireTimer, 0.3f);
}

TEST_F(SMonitorRangedEnemyTest, TheHitStopStopsTheAimingAndReturnsToTheLastState)
{
	ABP_RangedEnemy* Turret = SpawnTurret();
	MovePlayer(Turret->GetActorLocation() + FVector(400.0f, 0.0f, 0.0f));
	SetState(*Turret, Strafe);
	// A timer this far below zero keeps the next tick from leaving Strafe, so Strafe is the state
	// the hit stop has to return to.
	Monitor->FireTimer = -10.0f;
	Tick(*Turret, Memory);
	SetState(*Turret, Damaged);
	// Set before the tick to show that this hit stop leaves facing alone and only turns off
	// aiming. At 0.2 s of 0.3 s it still holds; at 0.4 s it is over.
	Turret->SetFacingEnabled(true);
	Tick(*Turret, Memory, 0.2f);
	EXPECT_FALSE(Turret->RangedAttackStats.bAimAtPlayer);
	EXPECT_TRUE(Turret->IsFacingEnabled());
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Damaged));
	Tick(*Turret, Memory, 0.2f);
	EXPECT_TRUE(Turret->RangedAttackStats.bAimAtPlayer);
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Strafe));
}

TEST_F(SMonitorRangedEnemyTest, TheDescriptionHasItsOwnWording)
{
	// No tree has resolved this monitor's keys, so both print as invalid, while the length is
	// shown with two decimals.
	Monitor->HitstopDuration = 0.5f;
	EXPECT_EQ(Monitor->GetStaticDescription(),
	          FString(TEXT("Blackboard Key: invalid\nDamage Flag key: invalid\nHitstop Duration: 0.50")));
}

TEST_F(SMonitorRangedEnemyTest, TheTurretDrawsItsRateOnceAroundItsOwn)
{
	for (int32 Turret = 0; Turret < 20; ++Turret)
	{
		// Spawned without SpawnTurret, whose setup would overwrite the rate under test. Each
		// turret stands 300 further along Y than the one before.
		ABP_RangedEnemy* Spawned = SpawnKind<ABP_RangedEnemy>(AwayFromPlayer + FVector(0.0f, 300.0f * Turret, 0.0f));
		// The content turret fires 1.5 times a second, give or take 0.2.
		EXPECT_GE(Spawned->RangedAttackStats.FireRate, 1.3f);
		EXPECT_LT(Spawned->RangedAttackStats.FireRate, 1.7f);
	}
}
} // namespace
