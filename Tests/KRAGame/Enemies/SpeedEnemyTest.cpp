/*
 * Checks the explosion a runner sets off when it dies: how damage falls off, which parts it hits,
 * when the player is spared and how floor scaling applies. A test spawns a runner, places a target
 * relative to it or moves the player near, and kills it; the target's recorded hits or the
 * player's health then show the result. Targets have to be in place before the kill, since the
 * explosion happens within it.
 */
#include "EnemyKindTestWorld.h"

#include "Components/CapsuleComponent.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "KRAGame.h"

#include <gtest/gtest.h>

namespace
{
class SpeedEnemyTest : public EnemyKindTestWorld
{
protected:
	ABP_SpeedEnemy* SpawnRunner(bool bDamagesPlayer = true)
	{
		// The stats go in through the callback rather than after the spawn, so that floor scaling
		// works on them: with a damage factor of 2 the 100 set here is later read as 200.
		return SpawnKind<ABP_SpeedEnemy>(AwayFromPlayer, nullptr,
		                                 [bDamagesPlayer](ABP_SpeedEnemy& Runner)
		                                 {
			                                 Runner.ExplosionDamage = 100.0f;
			                                 Runner.ExplosionRadius = 500.0f;
			                                 Runner.ExplosionDamageMultiplier = 1.5f;
			                                 Runner.bExplosionDamagesPlayer = bDamagesPlayer;
		                                 });
	}

	// Placed from where the runner came to stand.
	AEnemyKindTestTarget* SpawnTarget(const AActor& Runner, const FVector& Offset, float Radius, bool bTagged = true)
	{
		AEnemyKindTestTarget* Target = GetWorld()->SpawnActor<AEnemyKindTestTarget>(AEnemyKindTestTarget::StaticClass(),
		                                                                            Runner.GetActorLocation() + Offset);
		Target->AddSphere(Radius, bTagged);
		return Target;
	}

	// A runner has 1 health, so 10 damage kills it in one hit.
	static void Kill(ABP_SpeedEnemy& Runner) { Runner.TakeDamage(10.0f, FDamageEvent(), nullptr, nullptr); }
};

// One distance to try. The expected damage is 150 * (1 - (Distance - BoundsRadius) / 500), with
// the gap to the bounds never below zero. For 300 and 50 the gap is 250, half the radius, giving
// 75; for 540 and 60 it is 480, leaving 4 percent, or 6. At 30 the centre lies within the bounds
// of 50, so the full 150 applies.
struct FFalloffCase
{
	const char* Name;
	float Distance;
	float BoundsRadius;
	float ExpectedDamage;
};

// Damage 100 over a radius of 500, times 1.5.
const FFalloffCase FalloffCases[] = {
    {"HalfwayOutTakesHalf", 300.0f, 50.0f, 75.0f},
    {"InsideItsOwnBoundsTakesAll", 30.0f, 50.0f, 150.0f},
    {"NearTheEdgeTakesLittle", 540.0f, 60.0f, 6.0f},
};

class SpeedEnemyFalloffTest : public SpeedEnemyTest, public ::testing::WithParamInterface<FFalloffCase>
{
};

TEST_P(SpeedEnemyFalloffTest, ExplosionFallsOffWithDistanceFromTheBounds)
{
	const FFalloffCase& Case = GetParam();
	ABP_SpeedEnemy* Runner = SpawnRunner();
	AEnemyKindTestTarget* Target = SpawnTarget(*Runner, FVector(Case.Distance, 0.0f, 0.0f), Case.BoundsRadius);
	Kill(*Runner);
	// An assertion rather than an expectation, because the next line indexes the first hit.
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_NEAR(Target->Hits[0], Case.ExpectedDamage, 0.01f);
	EXPECT_FALSE(IsValid(Runner));
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(SpeedEnemyTest, SpeedEnemyFalloffTest, ::testing::ValuesIn(FalloffCases),
                         [](const ::testing::TestParamInfo<FFalloffCase>& Info) { return Info.param.Name; });

TEST_F(SpeedEnemyTest, UntaggedPartsAreSpared)
{
	ABP_SpeedEnemy* Runner = SpawnRunner();
	// Well within reach: with the tag, this sphere would take 150 * (1 - 50 / 500) = 135.
	AEnemyKindTestTarget* Untagged = SpawnTarget(*Runner, FVector(100.0f, 0.0f, 0.0f), 50.0f, false);
	Kill(*Runner);
	EXPECT_TRUE(Untagged->Hits.IsEmpty());
}

TEST_F(SpeedEnemyTest, TwoTaggedPartsTakeTwoHitsAndTheRunnerCountsAsHavingDealtDamage)
{
	ABP_SpeedEnemy* Runner = SpawnRunner();
	AEnemyKindTestTarget* Target = SpawnTarget(*Runner, FVector(300.0f, 0.0f, 0.0f), 50.0f);
	Target->AddSphere(100.0f, true);
	// Establishes that the flag is raised by the explosion and not by spawning.
	EXPECT_FALSE(Runner->bHasDealtDamage);
	Kill(*Runner);
	ASSERT_EQ(Target->Hits.Num(), 2);
	// Both parts are measured from the same actor location, each with its own bounds.
	EXPECT_NEAR(Target->Hits[0] + Target->Hits[1], 75.0f + 90.0f, 0.01f);
	// Destroyed, but not yet collected.
	EXPECT_TRUE(Runner->bHasDealtDamage);
}

TEST_F(SpeedEnemyTest, ThePlayerIsSparedOnlyWhenTheFlagIsOff)
{
	MovePlayer(AwayFromPlayer + FVector(200.0f, 0.0f, 0.0f));
	ACharacter* Player = Cast<ACharacter>(GetPlayer());
	// Without the tag the capsule would be spared whatever the flag says, and the first check
	// below would prove nothing.
	Player->GetCapsuleComponent()->ComponentTags.Add(KRAGame::DamageableComponentTag);
	UHealthComponent* PlayerHealth = Player->FindComponentByClass<UHealthComponent>();
	ASSERT_NE(PlayerHealth, nullptr);
	const float Full = PlayerHealth->BP_GetCurrentHealth();

	// The sparing runner goes first, while health is still full; after the other explosion this
	// comparison could not hold.
	Kill(*SpawnRunner(false));
	EXPECT_EQ(PlayerHealth->BP_GetCurrentHealth(), Full);

	Kill(*SpawnRunner(true));
	EXPECT_LT(PlayerHealth->BP_GetCurrentHealth(), Full);
}

TEST_F(SpeedEnemyTest, TheFloorScalesDamageOnlyWhileThePlayerCanBeHurtAndNeverItsHealth)
{
	// The curves must be set before the runners spawn. The factor 2 shows in the damage (100 to
	// 200, 15 to 30), while the 3 must leave the runner's health at 1.
	UseFlatCurves(3.0f, 2.0f);
	ABP_SpeedEnemy* Spared = SpawnRunner(false);
	EXPECT_EQ(Spared->ExplosionDamage, 100.0f);
	EXPECT_EQ(Spared->JumpAttackDamage, 15.0f);
	ABP_SpeedEnemy* Hurting = SpawnRunner(true);
	EXPECT_EQ(Hurting->ExplosionDamage, 200.0f);
	EXPECT_EQ(Hurting->JumpAttackDamage, 30.0f);
	EXPECT_EQ(Hurting->GetHealthComponent()->MaxHealth, 1.0f);
	EXPECT_EQ(Hurting->GetHealthComponent()->BP_GetCurrentHealth(), 1.0f);
}
} // namespace
