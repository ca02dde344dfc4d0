/*
 * Follows a base enemy from spawn to death: scaling by floor, its own materials, the dissolve that
 * delays its tree and ambient sound, hits, stuns, points handed back to its spawner, and turning
 * toward its motion. A timer drives the dissolve, and its end starts the tree and the sound, so
 * tests that need an active enemy first run it past that point. On a killing hit the points are
 * paid and the ambient sound stopped before the game mode announces the kill, and the enemy's own
 * death hook runs after that.
 */
#include "EnemyTestWorld.h"

#include "AIController.h"
#include "AudioDevice.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/AudioComponent.h"
#include "Enemies/EnemyState.h"
#include "Engine/DamageEvents.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGameGameModeBase.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "KRAGame/Framework/DamageTestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Niagara/NiagaraComponent.h"
#include "Niagara/NiagaraSystem.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

namespace
{
// The difficulty curves' values and the factors expected from them. Factors below 0.5 are raised
// to 0.5, and an enemy without difficulty data keeps a factor of 1.
struct FScalingCase
{
	const char* Name;
	bool bHasData;
	float Health;
	float Damage;
	float Deviation;
	// The curves rise by Slope per floor from the values above, and the enemy spawns on Floor.
	float Slope;
	int32 Floor;
	float ExpectedHealthFactor;
	float ExpectedDamage;
};

// An expected factor below 0 is drawn: the case predicts it from a copy of the seeded stream.
const FScalingCase ScalingCases[] = {
    {"NoDifficultyDataLeavesTheEnemyAsItIs", false, 3.0f, 3.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f},
    {"LowCurvesAreHeldAtHalf", true, 0.3f, 0.2f, 0.0f, 0.0f, 0, 0.5f, 0.5f},
    {"HalfIsKept", true, 0.5f, 0.5f, 0.0f, 0.0f, 0, 0.5f, 0.5f},
    {"TwoDoublesHealthAndDamage", true, 2.0f, 2.0f, 0.0f, 0.0f, 0, 2.0f, 2.0f},
    {"HealthAndDamageFollowTheirOwnCurves", true, 1.5f, 3.0f, 0.0f, 0.0f, 0, 1.5f, 3.0f},
    {"TheCurrentFloorIsRead", true, 1.0f, 1.0f, 0.0f, 0.25f, 4, 2.0f, 2.0f},
    {"HealthIsDrawnFirstAndDamageSecond", true, 1.0f, 2.0f, 0.4f, 0.0f, 0, -1.0f, -1.0f},
};

class EnemyScalingTest : public EnemyTestWorld, public ::testing::WithParamInterface<FScalingCase>
{
};

TEST_P(EnemyScalingTest, HealthAndDamageScaleWithTheFloorAtPlayStart)
{
	const FScalingCase& Case = GetParam();
	UDifficultyManagerComponent* Difficulty = GetGameMode()->GetDifficultyManager();
	if (Case.bHasData)
	{
		UDifficultyDataAsset* Data = UseFlatCurves(Case.Health, Case.Damage, Case.Deviation);
		// A second key at floor 10 gives the curve its slope. With a value of 1 and a slope of
		// 0.25 it reaches 3.5 there, so floor 4 reads 2.
		Data->EnemyHealthMultiplierCurve.Curve.EditorCurveData.AddKey(10.0f, Case.Health + 10.0f * Case.Slope);
		Data->EnemyDamageMultiplierCurve.Curve.EditorCurveData.AddKey(10.0f, Case.Damage + 10.0f * Case.Slope);
	}
	else
	{
		Difficulty->SetDifficultyDataAsset(nullptr);
	}
	// Floor and seed must be set before the spawn, because the enemy scales itself as play begins
	// for it.
	Difficulty->CurrentFloor = Case.Floor;
	FRandomStream Expected = SeedSpawning(31);
	// The order of these two statements matters: health takes the first draw from the stream and
	// damage the second. With a deviation of 0.4 the ranges are 0.6 to 1.4 and 1.6 to 2.4, clear
	// of the lower limit of 0.5.
	const float HealthFactor = Case.ExpectedHealthFactor >= 0.0f
	                               ? Case.ExpectedHealthFactor
	                               : Expected.FRandRange(Case.Health - Case.Deviation, Case.Health + Case.Deviation);
	const float Damage = Case.ExpectedDamage >= 0.0f
	                         ? Case.ExpectedDamage
	                         : Expected.FRandRange(Case.Damage - Case.Deviation, Case.Damage + Case.Deviation);

	const AEnemyTestEnemy* Enemy = SpawnEnemy();

	ASSERT_NE(Enemy, nullptr);
	EXPECT_FLOAT_EQ(Enemy->GetHealthComponent()->MaxHealth, 100.0f * HealthFactor);
	// Current health has to rise with the maximum, or a scaled enemy would start out wounded.
	EXPECT_FLOAT_EQ(Enemy->GetHealthComponent()->CurrentHealth, 100.0f * HealthFactor);
	EXPECT_FLOAT_EQ(Enemy->DamageMultiplier, Damage);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyScalingTest, ::testing::ValuesIn(ScalingCases),
                         [](const auto& Info) { return Info.param.Name; });

using BaseEnemyTest = EnemyTestWorld;

TEST_F(BaseEnemyTest, EverySlotWearsItsOwnDynamicInstanceWithTheHueOnItsCoat)
{
	const AEnemyTestEnemy* Enemy = SpawnEnemy();

	UMaterialInstanceDynamic* Body = Enemy->GetBodyMaterial();
	ASSERT_NE(Body, nullptr);
	// The enemy is the outer of its instance, so the material is its own and not a shared asset.
	EXPECT_EQ(Body->GetOuter(), Enemy);
	float Hue = 0.0f;
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Body, Enemy->DiffuseEffectLayer.Get(), TEXT("Hue"),
	                                                              Hue, false));
	EXPECT_FLOAT_EQ(Hue, 0.25f);
	const AEnemyTestEnemy* Other = SpawnEnemy(AwayFromPlayer + FVector(300.0f, 0.0f, 0.0f));
	// With a shared instance, one enemy's dissolve or hue would show on the other as well.
	EXPECT_NE(Other->GetBodyMaterial(), Body);
}

struct FSpawnInCase
{
	const char* Name;
	float Duration;
	// The dissolve's progress after each frame of 0.125 s; the spawn-in ends on the last frame listed.
	TArray<float> Progress;
};

const FSpawnInCase SpawnInCases[] = {
    {"EndsOnTheFirstFramePastTheDuration", 0.5f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
    {"NoDurationEndsOnTheFirstFrame", 0.0f, {1.0f}},
};

class EnemySpawnInTest : public EnemyTestWorld, public ::testing::WithParamInterface<FSpawnInCase>
{
};

TEST_P(EnemySpawnInTest, TheDissolveAdvancesEveryFrameUntilTheGameTimePassesTheDuration)
{
	const FSpawnInCase& Case = GetParam();
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	ASSERT_NE(Enemy, nullptr);
	// This is set after the spawn but before the first frame, so the dissolve must read the
	// duration as it goes.
	Enemy->SpawnEffectDuration = Case.Duration;
	Enemy->AmbientSound = NewObject<USoundBase>();
	const FTimerManager& Timers = GetWorld()->GetTimerManager();

	// Until the last listed frame has run, the timer must exist and neither the tree nor the sound
	// may have started.
	for (int32 Frame = 0; Frame < Case.Progress.Num(); ++Frame)
	{
		EXPECT_TRUE(Timers.TimerExists(FBaseEnemyTestAccess::GetSpawnProgressTimer(*Enemy))) << "frame " << Frame;
		EXPECT_FALSE(Enemy->IsTreeRunning()) << "frame " << Frame;
		EXPECT_EQ(Enemy->AmbientAudioComponent, nullptr) << "frame " << Frame;
		RunFrames(1, 0.125f);
		EXPECT_FLOAT_EQ(Enemy->GetDissolveProgress(), Case.Progress[Frame]) << "frame " << Frame;
	}
	EXPECT_FALSE(Timers.TimerExists(FBaseEnemyTestAccess::GetSpawnProgressTimer(*Enemy)));
	EXPECT_TRUE(Enemy->IsTreeRunning());
	// The counter shows that the end of the spawn-in started the tree once and not again on a
	// later step.
	EXPECT_EQ(Enemy->TreeStarts, 1);
	ASSERT_NE(Enemy->AmbientAudioComponent, nullptr);
	EXPECT_TRUE(Enemy->AmbientAudioComponent->IsPlaying());
	EXPECT_EQ(Enemy->AmbientAudioComponent->Sound.Get(), Enemy->AmbientSound.Get());
	FLinearColor Edge;
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerVectorParameter(
	    Enemy->GetBodyMaterial(), Enemy->SpawnEffectLayer.Get(), TEXT("EdgeColor"), Edge, false));
	EXPECT_EQ(Edge, FLinearColor(1000.0f, 1000.0f, 0.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemySpawnInTest, ::testing::ValuesIn(SpawnInCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(BaseEnemyTest, AnEnemyDestroyedWhileDissolvingLeavesNoTimerBehind)
{
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	RunFrames(1);
	// The handle is copied now because it is still needed once the enemy is destroyed.
	const FTimerHandle Timer = FBaseEnemyTestAccess::GetSpawnProgressTimer(*Enemy);
	ASSERT_TRUE(GetWorld()->GetTimerManager().TimerExists(Timer));

	Enemy->Destroy();

	EXPECT_FALSE(GetWorld()->GetTimerManager().TimerExists(Timer));
	// A callback left behind would fire on a destroyed enemy during these frames.
	RunFrames(2);
}

struct FDamageCase
{
	const char* Name;
	bool bInvincible;
	bool bDead;
	float ExpectedHealth;
	int32 ExpectedDamagedHooks;
};

// A refused hit leaves health alone and skips the enemy's own damage hook, yet it is still
// reported to the game mode and heard.
const FDamageCase DamageCases[] = {
    {"AHitLowersHealth", false, false, 70.0f, 1},
    {"AnInvincibleEnemyRefusesTheHit", true, false, 100.0f, 0},
    {"ADeadEnemyRefusesTheHit", false, true, 0.0f, 0},
};

class EnemyDamageTest : public EnemyTestWorld, public ::testing::WithParamInterface<FDamageCase>
{
protected:
	void HandleEnemyDamaged(TWeakObjectPtr<ABaseEnemy> Enemy, TWeakObjectPtr<AActor> Causer)
	{
		Reports.Add({Enemy.Get(), Causer.Get()});
	}

	TArray<TPair<ABaseEnemy*, AActor*>> Reports;
};

TEST_P(EnemyDamageTest, EveryHitIsReportedAndSoundedAndReturnsTheAmountGiven)
{
	const FDamageCase& Case = GetParam();
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->DamageSound = NewObject<USoundBase>();
	UHealthComponent* Health = Enemy->GetHealthComponent();
	if (Case.bDead)
	{
		// This takes the enemy's health to 0 before any listener is added, so the single report
		// expected later belongs to the tested hit.
		Health->TakeDamageInternal(100.0f, FDamageEvent(), false);
		// The preparing hit reached the damage hook as well and must not be counted.
		Enemy->DamagedAmounts.Reset();
	}
	Health->SetInvincible(Case.bInvincible);
	AActor* Causer = SpawnEnemy(AwayFromPlayer + FVector(500.0f, 0.0f, 0.0f));
	GetGameMode()->OnEnemyDamaged.AddLambda([this](TWeakObjectPtr<ABaseEnemy> Hit, TWeakObjectPtr<AActor> By)
	                                        { HandleEnemyDamaged(Hit, By); });
	FAudioDevice* Audio = FAudioDevice::Get(GetWorld());
	// Sounds from the set-up are dropped, so exactly one should be left after the hit.
	Audio->ClearPlayedSounds();

	// The amount given comes back even when the enemy is invincible or dead, so the result does
	// not tell whether health was lost.
	EXPECT_FLOAT_EQ(Enemy->TakeDamage(30.0f, FDamageEvent(), nullptr, Causer), 30.0f);

	EXPECT_FLOAT_EQ(Health->CurrentHealth, Case.ExpectedHealth);
	EXPECT_EQ(Enemy->DamagedAmounts.Num(), Case.ExpectedDamagedHooks);
	ASSERT_EQ(Reports.Num(), 1);
	EXPECT_EQ(Reports[0].Key, Enemy);
	EXPECT_EQ(Reports[0].Value, Causer);
	ASSERT_EQ(Audio->GetPlayedSounds().Num(), 1);
	EXPECT_EQ(Audio->GetPlayedSounds()[0].Sound.Get(), Enemy->DamageSound.Get());
	EXPECT_EQ(Audio->GetPlayedSounds()[0].Location, Enemy->GetActorLocation());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDamageTest, ::testing::ValuesIn(DamageCases),
                         [](const auto& Info) { return Info.param.Name; });

struct FRefundCase
{
	const char* Name;
	int32 PointsBefore;
	int32 SpawnCost;
	float Multiplier;
	float Minimum;
	int32 ExpectedPoints;
};

// A death pays the price times the multiplier, but at least the minimum: 15 * 0.5 = 7.5 is raised
// to 10, while 40 * 0.5 gives 20. With no minimum, 1 + 7.5 = 8.5 is cut to 8 and not rounded up.
const FRefundCase RefundCases[] = {
    {"ACheapEnemyReturnsTheMinimum", 0, 15, 0.5f, 10.0f, 10},
    {"ADearEnemyReturnsItsShare", 0, 40, 0.5f, 10.0f, 20},
    {"ReturnedPointsAddUp", 3, 40, 0.5f, 10.0f, 23},
    {"TheSumIsTruncated", 1, 15, 0.5f, 0.0f, 8},
};

class EnemyRefundTest : public EnemyTestWorld, public ::testing::WithParamInterface<FRefundCase>
{
};

TEST_P(EnemyRefundTest, ADeathHandsPointsBackBeforeTheKillIsAnnounced)
{
	const FRefundCase& Case = GetParam();
	AActorSpawner* Spawner = SpawnSpawner(
	    [&Case](AActorSpawner& New)
	    {
		    New.RespawnPointMultiplier = Case.Multiplier;
		    New.RespawnPointMinimum = Case.Minimum;
	    });
	Spawner->RespawnPoints = Case.PointsBefore;
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->OwningSpawner = Spawner;
	Enemy->SpawnCost = Case.SpawnCost;
	// The starting value of -1 shows when the kill was not announced at all.
	int32 PointsAtKill = -1;
	int32 DeathsAtKill = -1;
	GetGameMode()->OnEnemyKilled.AddLambda(
	    [&](TWeakObjectPtr<ABaseEnemy> Killed)
	    {
		    EXPECT_EQ(Killed.Get(), Enemy);
		    PointsAtKill = Spawner->RespawnPoints;
		    // What is recorded here fixes the order: the points are already paid and the death
		    // hook has not run yet.
		    DeathsAtKill = Enemy->Deaths;
	    });

	Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);

	EXPECT_EQ(Spawner->RespawnPoints, Case.ExpectedPoints);
	EXPECT_EQ(PointsAtKill, Case.ExpectedPoints);
	EXPECT_EQ(DeathsAtKill, 0);
	EXPECT_EQ(Enemy->Deaths, 1);
	EXPECT_EQ(Enemy->SpawnerPointsAtDeath, Case.ExpectedPoints);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyRefundTest, ::testing::ValuesIn(RefundCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(BaseEnemyTest, DeathSpawnsTheEffectWhereTheEnemyStandsAndStopsTheAmbientSoundBeforeTheKillIsAnnounced)
{
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->DeathParticleSystem = NewObject<UNiagaraSystem>();
	// The sound is attached by hand, so the test need not wait for the spawn-in to start it.
	Enemy->AmbientAudioComponent =
	    UGameplayStatics::SpawnSoundAttached(NewObject<USoundBase>(), Enemy->GetRootComponent());
	ASSERT_NE(Enemy->AmbientAudioComponent, nullptr);
	ASSERT_TRUE(Enemy->AmbientAudioComponent->IsPlaying());
	// A stopped ambient loop ends itself, so it reads as gone or silent.
	const TWeakObjectPtr<UAudioComponent> Ambient = Enemy->AmbientAudioComponent.Get();
	// It starts as true, so the test also fails if no kill is announced.
	bool bAmbientPlayingAtKill = true;
	GetGameMode()->OnEnemyKilled.AddLambda([&](TWeakObjectPtr<ABaseEnemy>)
	                                       { bAmbientPlayingAtKill = Ambient.IsValid() && Ambient->IsPlaying(); });

	Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);

	EXPECT_FALSE(bAmbientPlayingAtKill);
	// Filtering by asset leaves out other particle components that may exist in the world.
	const TArray<UNiagaraComponent*> Effects = GetObjectsOfClass<UNiagaraComponent>().FilterByPredicate(
	    [Enemy](const UNiagaraComponent* Effect) { return Effect->GetAsset() == Enemy->DeathParticleSystem.Get(); });
	ASSERT_EQ(Effects.Num(), 1);
	EXPECT_EQ(Effects[0]->GetComponentLocation(), Enemy->GetActorLocation());
	// A second hit on the dead enemy must not run the death again.
	Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);
	EXPECT_EQ(Enemy->Deaths, 1);
}

struct FStoppedSpawnInCase
{
	const char* Name;
	bool bKilled;
};

const FStoppedSpawnInCase StoppedSpawnInCases[] = {{"KilledWhileDissolving", true},
                                                   {"ThePlayerDiedWhileItDissolved", false}};

class EnemyStoppedSpawnInTest : public EnemyTestWorld, public ::testing::WithParamInterface<FStoppedSpawnInCase>
{
};

TEST_P(EnemyStoppedSpawnInTest, AnEnemyStoppedDuringItsSpawnInNeverStartsItsTreeOrItsSound)
{
	AActorSpawner* Spawner = SpawnSpawner([](AActorSpawner& New) { New.RespawnPointMinimum = 5.0f; });
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->OwningSpawner = Spawner;
	Enemy->AmbientSound = NewObject<USoundBase>();
	// Two frames bring the enemy into its dissolve without finishing it.
	RunFrames(2);

	if (GetParam().bKilled)
	{
		Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);
	}
	else
	{
		Enemy->HandlePlayerDied();
	}
	RunFrames(60);

	EXPECT_FALSE(Enemy->IsTreeRunning());
	EXPECT_EQ(Enemy->TreeStarts, 0);
	EXPECT_EQ(Enemy->AmbientAudioComponent, nullptr);
	// Only a kill pays the spawner; the player's death stops the enemy without a refund.
	EXPECT_EQ(Spawner->RespawnPoints, GetParam().bKilled ? 5 : 0);
	// The dissolve itself still runs to its end, so a stopped enemy does not stay half visible.
	// Only what would follow it is left out.
	EXPECT_FLOAT_EQ(Enemy->GetDissolveProgress(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyStoppedSpawnInTest, ::testing::ValuesIn(StoppedSpawnInCases),
                         [](const auto& Info) { return Info.param.Name; });

class ActiveEnemyTest : public EnemyTestWorld
{
protected:
	// An enemy past its spawn-in, its tree running and its ambient loop playing.
	AEnemyTestEnemy* SpawnActiveEnemy()
	{
		AEnemyTestEnemy* Enemy = SpawnEnemy();
		// With no duration, the single frame below completes the spawn-in.
		Enemy->SpawnEffectDuration = 0.0f;
		Enemy->AmbientSound = NewObject<USoundBase>();
		RunFrames(1);
		EXPECT_TRUE(Enemy->IsTreeRunning());
		return Enemy;
	}

	static UBlackboardComponent* GetBlackboard(const ABaseEnemy* Enemy)
	{
		// The enemy must be held by an AI controller. The blackboard itself can be null, which
		// callers have to check.
		return Cast<AAIController>(Enemy->GetController())->GetBlackboardComponent();
	}
};

TEST_F(ActiveEnemyTest, AHitRaisesTheDamagedFlag)
{
	AEnemyTestEnemy* Enemy = SpawnActiveEnemy();
	UBlackboardComponent* Blackboard = GetBlackboard(Enemy);
	ASSERT_NE(Blackboard, nullptr);
	ASSERT_FALSE(Blackboard->GetValueAsBool(TEXT("Damaged")));

	Enemy->TakeDamage(10.0f, FDamageEvent(), nullptr, nullptr);

	EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("Damaged")));
}

TEST_F(ActiveEnemyTest, AStunningHitPutsTheEnemyInTheStunnedStateForTheStunsDuration)
{
	AEnemyTestEnemy* Enemy = SpawnActiveEnemy();

	// The damage type carries the stun, and 10 points leave the enemy alive to be stunned.
	Enemy->TakeDamage(10.0f, FDamageEvent(UTestStunDamageType::StaticClass()), nullptr, nullptr);

	const UBlackboardComponent* Blackboard = GetBlackboard(Enemy);
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("EnemyState")), static_cast<uint8>(EEnemyState::Stunned));
	EXPECT_FLOAT_EQ(Blackboard->GetValueAsFloat(TEXT("StunTime")), 2.0f);
}

struct FStopCase
{
	const char* Name;
	bool bKilled;
};

const FStopCase StopCases[] = {{"Death", true}, {"ThePlayersDeath", false}};

class ActiveEnemyStopTest : public ActiveEnemyTest, public ::testing::WithParamInterface<FStopCase>
{
};

TEST_P(ActiveEnemyStopTest, StopsTheTreeAndTheAmbientLoop)
{
	AEnemyTestEnemy* Enemy = SpawnActiveEnemy();
	// A weak pointer is used because the component may be gone once its sound stops.
	const TWeakObjectPtr<UAudioComponent> Ambient = Enemy->AmbientAudioComponent.Get();
	ASSERT_TRUE(Ambient.IsValid() && Ambient->IsPlaying());

	if (GetParam().bKilled)
	{
		Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);
	}
	else
	{
		Enemy->HandlePlayerDied();
	}

	// The tree has to stop within the call itself, before another frame runs.
	EXPECT_FALSE(Enemy->IsTreeRunning());
	EXPECT_FALSE(Ambient.IsValid() && Ambient->IsPlaying());
	RunFrames(5);
	EXPECT_FALSE(Enemy->IsTreeRunning());
	// The frames in between give a delayed restart the chance to show up as a second start.
	EXPECT_EQ(Enemy->TreeStarts, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActiveEnemyStopTest, ::testing::ValuesIn(StopCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(BaseEnemyTest, AnEnemyOutlivingItsSpawnerHandsNothingBack)
{
	AActorSpawner* Spawner = SpawnSpawner([](AActorSpawner& New) { New.RespawnPointMinimum = 5.0f; });
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->OwningSpawner = Spawner;
	Spawner->Destroy();
	RunFrames(1);
	// A new spawner may take the freed one's memory; the enemy must not pay it.
	AActorSpawner* Newcomer = SpawnSpawner([](AActorSpawner&) {});

	Enemy->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);

	EXPECT_EQ(Newcomer->RespawnPoints, 0);
	// The death runs in full although there is no spawner left to pay.
	EXPECT_EQ(Enemy->Deaths, 1);
}

struct FFacingCase
{
	const char* Name;
	FVector Velocity;
	FRotator Expected;
};

// The drift has a speed of about 0.85 and is too slow to turn the enemy, while 5 is enough. A turn
// sets the yaw from X and Y alone and clears pitch and roll: a motion of (0, 300, 200) gives a yaw
// of 90 and no upward tilt.
const FFacingCase FacingCases[] = {
    {"ASlowDriftLeavesTheRotation", FVector(0.6f, 0.6f, 0.0f), FRotator(10.0f, 20.0f, 30.0f)},
    {"OnlyTheYawFollowsTheMotion", FVector(0.0f, 300.0f, 200.0f), FRotator(0.0f, 90.0f, 0.0f)},
    {"BackwardsTurnsAround", FVector(-5.0f, 0.0f, 0.0f), FRotator(0.0f, 180.0f, 0.0f)},
};

class EnemyFacingTest : public EnemyTestWorld, public ::testing::WithParamInterface<FFacingCase>
{
};

TEST_P(EnemyFacingTest, TheEnemyTurnsTowardItsMotion)
{
	const FFacingCase& Case = GetParam();
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	Enemy->SetActorRotation(FRotator(10.0f, 20.0f, 30.0f));
	Enemy->GetCharacterMovement()->Velocity = Case.Velocity;
	// The movement component's velocity is copied to the component it moves, which is where the
	// actor's own velocity is read from.
	Enemy->GetCharacterMovement()->UpdateComponentVelocity();

	Enemy->FaceDirection(FrameStep);

	// One step makes the whole turn, even through 180 degrees; it is not spread over several
	// frames.
	EXPECT_TRUE(Enemy->GetActorRotation().Equals(Case.Expected, 0.01f)) << *Enemy->GetActorRotation().ToString();
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyFacingTest, ::testing::ValuesIn(FacingCases),
                         [](const auto& Info) { return Info.param.Name; });
} // namespace
