/*
 * Checks the behaviour tree tasks of the enemies: changing state, invincibility, dying, the charge
 * and the two melee strikes. Some tests call ExecuteTask directly; the others spawn a drill whose
 * tree runs the task followed by a marker that sets the state to Strafe. Seeing that state
 * therefore means the task has succeeded, while a failed, unfinished or aborted task leaves it
 * unset. Spawning already runs frames, so a task may have acted before the first explicit
 * RunFrames.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/AI/TCharge.h"
#include "Enemies/AI/TDie.h"
#include "Enemies/AI/TMeleeAttack.h"
#include "Enemies/AI/TSetInvincibility.h"
#include "Enemies/AI/T_MeleeAttack.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"

#include <gtest/gtest.h>

namespace
{
using enum EEnemyState;

class EnemyTaskTest : public EnemyKindTestWorld
{
protected:
	// A drill facing the player, Distance away along its facing, running Task and then the marker.
	ABP_MeleeEnemy* SpawnDrill(UBTTaskNode* Task, float Distance)
	{
		// The player has to be in place before the spawn, because the tree starts running during
		// it and the task may hit or aim at once.
		MovePlayer(AwayFromPlayer + FVector(Distance, 0.0f, 0.0f));
		ABP_MeleeEnemy* Drill = SpawnKind<ABP_MeleeEnemy>(AwayFromPlayer, MakeTree({Task, MakeStateMarker(Strafe)}));
		return Drill;
	}

	bool Succeeded(const APawn& Enemy) const { return GetState(Enemy) == static_cast<uint8>(Strafe); }

	float GetPlayerHealth() const
	{
		return GetPlayer()->FindComponentByClass<UHealthComponent>()->BP_GetCurrentHealth();
	}

	static FLinearColor GetGlow(const ABP_MeleeEnemy& Drill)
	{
		// Starts from values no real glow has, so that a failed read cannot pass for a dark drill,
		// which reads 0.
		FLinearColor Glow(-1.0f, -1.0f, -1.0f, -1.0f);
		UKRAGMiscBPFuncs::GetMaterialLayerVectorParameter(
		    Cast<UMaterialInstanceDynamic>(Drill.GetBodyMeshComponent()->GetMaterial(0)),
		    Drill.ChargeEmissiveLayer.Get(), TEXT("EmissiveColor"), Glow, false);
		return Glow;
	}

	static void StopTree(const APawn& Enemy) { GetTreeComponent(Enemy)->StopLogic(TEXT("Test")); }

	// A strike of half a second keeps the drill from turning until it ends, then gives facing back.
	void ExpectStrikeHoldsFacingOffForItsDuration(const ABP_MeleeEnemy& Drill)
	{
		EXPECT_FALSE(Drill.IsFacingEnabled());
		// The strike ends within the next three frames: 27 are still too few and 30 are enough.
		// Facing is checked together with success, as it comes back when the strike ends.
		RunFrames(27);
		EXPECT_FALSE(Succeeded(Drill));
		RunFrames(3);
		EXPECT_TRUE(Succeeded(Drill));
		EXPECT_TRUE(Drill.IsFacingEnabled());
	}
};

TEST_F(EnemyTaskTest, TheStateTaskSetsItsStateAtOnceAndDescribesIt)
{
	AEnemyTestEnemy* Enemy = SpawnKind<AEnemyTestEnemy>(AwayFromPlayer);
	UTChangeEnemyState* Change = NewObject<UTChangeEnemyState>();
	Change->EnemyStateKey = FBlackboardKeySelector(EnemyTreeBuilder::EnemyStateKeyName);
	Change->NewState = Attack;
	EXPECT_EQ(Change->ExecuteTask(*GetTreeComponent(*Enemy), nullptr), EBTNodeResult::Succeeded);
	EXPECT_EQ(GetState(*Enemy), 1);
	EXPECT_EQ(Change->GetStaticDescription(), FString(TEXT("Enemy State Key: invalid\nSet To: EEnemyState::Attack")));
	// The selector has its name from the start but describes itself as invalid until it has been
	// resolved against a tree's blackboard.
	Change->InitializeFromAsset(*MakeWaitingTree());
	EXPECT_EQ(Change->GetStaticDescription(),
	          FString(TEXT("Enemy State Key: EnemyState\nSet To: EEnemyState::Attack")));
}

TEST_F(EnemyTaskTest, InvincibilityNestsAndTheDieTaskCannotKillThroughIt)
{
	auto MakeInvincibility = [](bool bInvincible)
	{
		UTSetInvincibility* Task = NewObject<UTSetInvincibility>();
		Task->bInvincible = bInvincible;
		return Task;
	};
	// Turned on twice and off once, invincibility is still in force when the die task runs, so the
	// enemy keeps its full health.
	AEnemyTestEnemy* Enemy = SpawnKind<AEnemyTestEnemy>(
	    AwayFromPlayer,
	    MakeTree({MakeInvincibility(true), MakeInvincibility(true), MakeInvincibility(false), NewObject<UTDie>()}));
	RunFrames(2);
	UHealthComponent* Health = Enemy->GetHealthComponent();
	EXPECT_TRUE(Health->BP_IsInvincible());
	EXPECT_FALSE(Health->BP_IsDead());
	EXPECT_EQ(Health->BP_GetCurrentHealth(), 100.0f);

	UTDie* Die = NewObject<UTDie>();
	// The task reports success whether or not the enemy died, so the number of deaths is what
	// tells the two apart.
	EXPECT_EQ(Die->ExecuteTask(*GetTreeComponent(*Enemy), nullptr), EBTNodeResult::Succeeded);
	EXPECT_EQ(Enemy->Deaths, 0);
	// The second switch-off balances the second switch-on. Now the same task kills, by dealing
	// damage far above the enemy's health.
	MakeInvincibility(false)->ExecuteTask(*GetTreeComponent(*Enemy), nullptr);
	EXPECT_EQ(Die->ExecuteTask(*GetTreeComponent(*Enemy), nullptr), EBTNodeResult::Succeeded);
	EXPECT_EQ(Enemy->Deaths, 1);
	ASSERT_FALSE(Enemy->DamagedAmounts.IsEmpty());
	EXPECT_EQ(Enemy->DamagedAmounts.Last(), 1000000.0f);
}

// A charge with one second of wind-up, two flashes a second and double speed. The colour differs
// in each channel, so a mixed-up channel would show. Tests change single values before spawning.
UTCharge* MakeCharge()
{
	UTCharge* Charge = NewObject<UTCharge>();
	Charge->PreChargeDelay = 1.0f;
	Charge->PreChargeFlashFrequency = 2.0f;
	Charge->SpeedMultiplier = 2.0f;
	Charge->ChargeDistance = 2.0f;
	Charge->ChargeColor = FLinearColor(10.0f, 4.0f, 2.0f, 1.0f);
	return Charge;
}

TEST_F(EnemyTaskTest, TheWindUpPulsesTwiceASecondFromDark)
{
	ABP_MeleeEnemy* Drill = SpawnDrill(MakeCharge(), 2000.0f);
	// Two frames of the spawn have ticked the charge once; whole frames from here on.
	struct FGlowCheck
	{
		int32 Frames;
		float Glow;
	};
	// Counts the tick already made during the spawn. It is used just to label a failure with the
	// time reached.
	float Elapsed = FrameStep;
	// With that first tick the checks fall on ticks 15, 30 and 45. One pulse takes 30 ticks, so
	// they meet a peak, the dark between two pulses and the next peak, with the drill standing
	// still all the while.
	for (const FGlowCheck& Check : {FGlowCheck{14, 1.0f}, FGlowCheck{15, 0.0f}, FGlowCheck{15, 1.0f}})
	{
		RunFrames(Check.Frames);
		Elapsed += Check.Frames * FrameStep;
		SCOPED_TRACE(Elapsed);
		EXPECT_NEAR(GetGlow(*Drill).R, 10.0f * Check.Glow, 0.05f);
		EXPECT_NEAR(GetGlow(*Drill).G, 4.0f * Check.Glow, 0.05f);
		EXPECT_NEAR(Drill->GetVelocity().X, 0.0f, 1.0f);
	}
	// This brings the count to 62 ticks, just past the one-second wind-up. The glow now stays at
	// full colour and the drill moves at its speed of 350 doubled.
	RunFrames(17);
	EXPECT_NEAR(GetGlow(*Drill).R, 10.0f, 0.001f);
	EXPECT_NEAR(Drill->GetVelocity().X, 350.0f * 2.0f, 1.0f);
}

TEST_F(EnemyTaskTest, TheChargeEndsOncePastWhereItAimed)
{
	ABP_MeleeEnemy* Drill = SpawnDrill(MakeCharge(), 2000.0f);
	const float StartX = Drill->GetActorLocation().X;
	bool bFinished = false;
	float FinishedAt = 0.0f;
	// The wind-up takes a second and 300 units at 700 a second take under half of one, so 200
	// frames are ample. The limit keeps a charge that does not end from looping forever.
	for (int32 Frame = 0; Frame < 200 && !bFinished; ++Frame)
	{
		RunFrames(1);
		bFinished = Succeeded(*Drill);
		FinishedAt = Drill->GetActorLocation().X - StartX;
	}
	ASSERT_TRUE(bFinished);
	// Range 150 times a charge distance of 2: 300 toward where the player stood. The finish is seen by the tree a
	// frame after the move that passed it, and the marker runs on the frame after that.
	EXPECT_GT(FinishedAt, 300.0f);
	// Allows for three frames of travel at 700 a second beyond the 300, to cover the delay before
	// the marker is seen.
	EXPECT_LT(FinishedAt, 300.0f + 3.0f * 700.0f * FrameStep);
	EXPECT_NEAR(GetGlow(*Drill).R, 0.0f, 0.001f);
}

TEST_F(EnemyTaskTest, TheChargeEndsOnTouchingThePlayer)
{
	UTCharge* Charge = MakeCharge();
	Charge->PreChargeDelay = 0.0f;
	// A distance of 100 gives a range of 15000, which cannot be covered in two frames. That leaves
	// touching the player as the reason for the charge to end.
	Charge->ChargeDistance = 100.0f;
	ABP_MeleeEnemy* Drill = SpawnDrill(Charge, 100.0f);
	RunFrames(2);
	EXPECT_TRUE(Succeeded(*Drill));
}

TEST_F(EnemyTaskTest, AnAbortedChargeGoesDark)
{
	ABP_MeleeEnemy* Drill = SpawnDrill(MakeCharge(), 2000.0f);
	RunFrames(14);
	// Makes sure the drill is glowing near its peak before the stop; otherwise the dark reading
	// afterwards would prove nothing.
	ASSERT_GT(GetGlow(*Drill).R, 9.0f);
	StopTree(*Drill);
	EXPECT_NEAR(GetGlow(*Drill).R, 0.0f, 0.001f);
}

TEST_F(EnemyTaskTest, TheStrikeHurtsThePlayerInItsHitboxOnceAndHoldsForItsDuration)
{
	const float Full = GetPlayerHealth();
	ABP_MeleeEnemy* Drill = SpawnDrill(NewObject<UTMeleeAttack>(), 100.0f);
	// The hit lands during the spawn's own frames. The same health after the full duration shows
	// that the strike does not hurt again while it lasts.
	EXPECT_EQ(GetPlayerHealth(), Full - 12.0f);
	ExpectStrikeHoldsFacingOffForItsDuration(*Drill);
	EXPECT_EQ(GetPlayerHealth(), Full - 12.0f);
}

TEST_F(EnemyTaskTest, TheStrikeMissingThePlayerFailsAtOnceAndLeavesFacingOff)
{
	const float Full = GetPlayerHealth();
	ABP_MeleeEnemy* Drill = SpawnDrill(NewObject<UTMeleeAttack>(), 400.0f);
	EXPECT_EQ(GetPlayerHealth(), Full);
	EXPECT_FALSE(Drill->IsFacingEnabled());
	// More frames than the half-second strike takes, so a miss that merely waited and then
	// succeeded would be noticed here.
	RunFrames(40);
	EXPECT_FALSE(Succeeded(*Drill));
}

struct FTimedStrikeCase
{
	const char* Name;
	float Distance;
	float Damage;
};

// Runs the fixture's helpers once for a player within reach and once for one out of reach. This
// strike keeps its duration in both cases, unlike the one above, which fails on a miss.
class EnemyTimedStrikeTest : public EnemyTaskTest, public ::testing::WithParamInterface<FTimedStrikeCase>
{
};

TEST_P(EnemyTimedStrikeTest, TheTimedStrikeSucceedsAfterItsDurationHitOrNot)
{
	const float Full = GetPlayerHealth();
	ABP_MeleeEnemy* Drill = SpawnDrill(NewObject<UT_MeleeAttack>(), GetParam().Distance);
	EXPECT_EQ(GetPlayerHealth(), Full - GetParam().Damage);
	ExpectStrikeHoldsFacingOffForItsDuration(*Drill);
}

const FTimedStrikeCase TimedStrikeCases[] = {{"Hit", 100.0f, 12.0f}, {"Missed", 400.0f, 0.0f}};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EnemyTaskTest, EnemyTimedStrikeTest, ::testing::ValuesIn(TimedStrikeCases),
                         [](const ::testing::TestParamInfo<FTimedStrikeCase>& Info) { return Info.param.Name; });

TEST_F(EnemyTaskTest, AnAbortedTimedStrikeNeverFinishesAndLeavesFacingOff)
{
	ABP_MeleeEnemy* Drill = SpawnDrill(NewObject<UT_MeleeAttack>(), 400.0f);
	// Facing is given back by the strike's normal end. Stopping the tree prevents that end, so
	// even after 60 frames, twice the strike's length, the drill still does not turn and the
	// marker has not run.
	StopTree(*Drill);
	RunFrames(60);
	EXPECT_FALSE(Drill->IsFacingEnabled());
	EXPECT_FALSE(Succeeded(*Drill));
}
} // namespace
