/*
 * Checks how UStatManagerComponent turns shots, kills, damage and time into floor counters and run
 * totals. In StatManagerTest, Fire reports spawned bullets as one shot and End then settles them
 * one by one. A shot is a hit as soon as a bullet or explosion that dealt damage ends, and a miss
 * once the last of them has ended without any. In StatManagerOnFloorTest the events come from the
 * guns, the game mode and the player, and the totals are followed through the game instance across
 * level reloads.
 */
#include "Framework/StatManagerComponent.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "GameFramework/DamageType.h"
#include "Guns/BulletBase.h"
#include "Guns/GunComponent.h"
#include "KRAGame/Player/CharacterTestWorld.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

// An actor that a bullet leaves behind to deal its damage, as an explosion does.
class AStatTestExplosion : public AActor, public IDamagingActor
{
	DECLARE_CLASS_BODY(AStatTestExplosion, AActor)
};

// A plain bullet that flies nowhere: the test says when it ends and whether it hurt anything.
class AStatTestBullet : public ABulletBase
{
	DECLARE_CLASS_BODY(AStatTestBullet, ABulletBase)
};

// A shell that hands its role to the explosion it leaves when it ends.
class AStatTestShell : public ABulletBase
{
	DECLARE_CLASS_BODY(AStatTestShell, ABulletBase)

public:
	// Bound at construction, so the handler is in place before Fire reports the shell to the
	// manager.
	AStatTestShell() { OnDestroyed.AddDynamic(this, &AStatTestShell::HandleDestroyed); }

	// Unreal requires a function bound with AddDynamic to be a UFUNCTION.
	UFUNCTION()
	void HandleDestroyed(AActor*)
	{
		Explosion = GetWorld()->SpawnActor<AStatTestExplosion>(AStatTestExplosion::StaticClass(), FTransform::Identity);
		// From here on the explosion answers for the shell's damage, and End finds it through
		// ReferencedDamagingActor.
		SetReferencedDamagingActor(Explosion.Get());
	}

	// Weak, so it neither keeps the explosion alive nor dangles once that is gone.
	TWeakObjectPtr<AStatTestExplosion> Explosion;
};

// Reads the raw counters, because GetAccuracy gives only their ratio: one hit and three hits
// without a miss would both read 1.0.
class FStatManagerTestAccess
{
public:
	static int32 GetHits(const UStatManagerComponent& Stats) { return Stats.Hits; }
	static int32 GetMisses(const UStatManagerComponent& Stats) { return Stats.Misses; }
};

IMPLEMENT_CLASS(AStatTestExplosion, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AStatTestBullet, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AStatTestShell, "/Script/KRAGameTests")

namespace
{
// How a test fires the bullets of a shot.
enum class EStatTestBullet : uint8
{
	// Flies until a step ends it and leaves nothing behind.
	Plain,
	// Leaves an explosion behind when it ends.
	Shell,
	// Has handed over to an explosion before the shot is reported.
	HandedOver,
	// Ended before the shot is reported.
	Gone
};

// What becomes of one tracked actor: a bullet, or the explosion that a shell left.
enum class EStatTestEnd : uint8
{
	// The bullet is destroyed with bHasDealtDamage left as it was.
	Miss,
	// The bullet is marked as having dealt damage and then destroyed.
	Hit,
	// This and ExplosionHit end the actor the bullet handed over to. A Shell must be ended by an
	// earlier step, since its explosion does not exist before; a HandedOver bullet has one from
	// the start.
	ExplosionMiss,
	ExplosionHit,
	// Goes without raising its end to the statistics, as an actor of an unloaded level does.
	Unheard
};

// Shot and Bullet are zero-based indices into the case's Shots. For example, {1, 0, Hit, 1, 0}
// ends the first bullet of the second shot and then expects one hit and no miss in total.
struct FStatTestStep
{
	int32 Shot;
	int32 Bullet;
	EStatTestEnd End;
	// The counters once the step is done.
	int32 Hits;
	int32 Misses;
};

struct FShotTableCase
{
	const char* Name;
	// Each shot's bullets, in the order the gun reports them; shots are fired oldest first before any step.
	TArray<TArray<EStatTestBullet>> Shots;
	TArray<FStatTestStep> Steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FShotTableCase. Failures then show the case's name in place of its raw bytes.
void PrintTo(const FShotTableCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

TArray<EStatTestBullet> Plain(int32 Count)
{
	TArray<EStatTestBullet> Bullets;
	Bullets.Init(EStatTestBullet::Plain, Count);
	return Bullets;
}

// A world with a statistics manager on an actor of its own: no game mode, game instance or player to listen to, so
// every event reaches it from the test.
class StatManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWorld = MakeUnique<FTestWorld>(TEXT("/Temp/StatManagerTest"));
		World = TestWorld->World;
		AActor* Owner = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform::Identity);
		Stats = NewObject<UStatManagerComponent>(Owner);
		Stats->RegisterComponent();
	}
	void TearDown() override { TestWorld.reset(); }

	// Returns a bullet in the state its kind asks for before the shot is reported. For Gone the
	// pointer refers to an actor already destroyed but not yet freed, so it is good only for
	// making a weak pointer that reads as stale.
	ABulletBase* SpawnBullet(EStatTestBullet Kind)
	{
		if (Kind == EStatTestBullet::Shell)
		{
			return World->SpawnActor<AStatTestShell>(AStatTestShell::StaticClass(), FTransform::Identity);
		}
		ABulletBase* Bullet = World->SpawnActor<AStatTestBullet>(AStatTestBullet::StaticClass(), FTransform::Identity);
		if (Kind == EStatTestBullet::HandedOver)
		{
			Bullet->SetReferencedDamagingActor(
			    World->SpawnActor<AStatTestExplosion>(AStatTestExplosion::StaticClass(), FTransform::Identity));
		}
		if (Kind == EStatTestBullet::Gone)
		{
			Bullet->Destroy();
		}
		return Bullet;
	}

	// All bullets go to the manager in a single HandleGunFired call, which is what makes them one
	// shot. An empty list is reported too. The returned pointers keep the order of Kinds, so a
	// step's Bullet index applies to them directly.
	TArray<TWeakObjectPtr<ABulletBase>> Fire(const TArray<EStatTestBullet>& Kinds)
	{
		TArray<TWeakObjectPtr<ABulletBase>> Bullets;
		for (const EStatTestBullet Kind : Kinds)
		{
			Bullets.Add(SpawnBullet(Kind));
		}
		Stats->HandleGunFired(Bullets);
		return Bullets;
	}

	// Ends a bullet, or the explosion its shell left; an end that hurts counts as dealt damage.
	static void End(const TWeakObjectPtr<ABulletBase>& Bullet, EStatTestEnd How)
	{
		// A shell has ended already when its explosion ends; it is freed only at the end of the frame.
		const ABulletBase* Fired = Bullet.Get(true);
		// A failed ASSERT leaves only this function; the calling test goes on to its next check.
		ASSERT_NE(Fired, nullptr);
		const bool bExplosion = How == EStatTestEnd::ExplosionMiss || How == EStatTestEnd::ExplosionHit;
		AActor* Ended = bExplosion ? Fired->ReferencedDamagingActor.Get() : Bullet.Get();
		ASSERT_NE(Ended, nullptr);
		if (How == EStatTestEnd::Hit || How == EStatTestEnd::ExplosionHit)
		{
			// Must be set before Destroy, because the manager judges the actor when its end is
			// raised.
			Cast<IDamagingActor>(Ended)->bHasDealtDamage = true;
		}
		if (How == EStatTestEnd::Unheard)
		{
			// With the listeners removed, the manager gets no call for this end and can learn of
			// it only by finding the actor gone later.
			Ended->OnDestroyed.Clear();
		}
		Ended->Destroy();
	}

	// One shot of one plain bullet, ended at once.
	void FireAndEnd(EStatTestEnd How) { End(Fire(Plain(1))[0], How); }

	TUniquePtr<FTestWorld> TestWorld;
	UWorld* World = nullptr;
	UStatManagerComponent* Stats = nullptr;
};

class ShotTableTest : public StatManagerTest, public ::testing::WithParamInterface<FShotTableCase>
{
};

TEST_P(ShotTableTest, ShotCountsOnceWhenItsOutcomeIsKnown)
{
	const FShotTableCase& Case = GetParam();
	TArray<TArray<TWeakObjectPtr<ABulletBase>>> Shots;
	// Every shot is fired before the first step, so several can be open at once and their ends can
	// arrive in any order.
	for (const TArray<EStatTestBullet>& Kinds : Case.Shots)
	{
		Shots.Add(Fire(Kinds));
	}
	for (int32 Index = 0; Index < Case.Steps.Num(); ++Index)
	{
		const FStatTestStep& Step = Case.Steps[Index];
		SCOPED_TRACE(::testing::Message() << "step " << Index);
		End(Shots[Step.Shot][Step.Bullet], Step.End);
		// Checked after each step and not just at the end, so a shot that counts too early or too
		// late fails at the step where it happens.
		EXPECT_EQ(FStatManagerTestAccess::GetHits(*Stats), Step.Hits);
		EXPECT_EQ(FStatManagerTestAccess::GetMisses(*Stats), Step.Misses);
	}
}

using EB = EStatTestBullet;
using EE = EStatTestEnd;

// EightPelletsAllMiss counts nothing for seven ends and one miss at the eighth, while
// EightPelletsOneHit counts at its third end and ignores the second hurting pellet. After a
// handover the explosion decides: ExplosionHit gives 1, and the old bullet's own Hit adds nothing.
// Shots that are empty or whose bullets are all gone never count. In
// UnheardEndsOfANewerShotCountAtTheNextEnd the newer shot's bullets vanish silently, and its miss
// is counted together with the older shot's hit, giving 1 and 1 in one step.
INSTANTIATE_TEST_SUITE_P(
    StatManager, ShotTableTest,
    ::testing::Values(
        FShotTableCase{"EightPelletsOneHit",
                       {Plain(8)},
                       {{0, 0, EE::Miss, 0, 0},
                        {0, 1, EE::Miss, 0, 0},
                        {0, 2, EE::Hit, 1, 0},
                        {0, 3, EE::Hit, 1, 0},
                        {0, 4, EE::Miss, 1, 0},
                        {0, 5, EE::Miss, 1, 0},
                        {0, 6, EE::Miss, 1, 0},
                        {0, 7, EE::Miss, 1, 0}}},
        FShotTableCase{"EightPelletsAllMiss",
                       {Plain(8)},
                       {{0, 7, EE::Miss, 0, 0},
                        {0, 0, EE::Miss, 0, 0},
                        {0, 1, EE::Miss, 0, 0},
                        {0, 2, EE::Miss, 0, 0},
                        {0, 3, EE::Miss, 0, 0},
                        {0, 4, EE::Miss, 0, 0},
                        {0, 5, EE::Miss, 0, 0},
                        {0, 6, EE::Miss, 0, 1}}},
        FShotTableCase{"ExplosionDealsTheDamageAfterTheHandOver",
                       {{EB::Shell}},
                       {{0, 0, EE::Miss, 0, 0}, {0, 0, EE::ExplosionHit, 1, 0}}},
        FShotTableCase{"ExplosionThatHurtsNothingIsAMiss",
                       {{EB::Shell, EB::Plain}},
                       {{0, 0, EE::Miss, 0, 0}, {0, 1, EE::Miss, 0, 0}, {0, 0, EE::ExplosionMiss, 0, 1}}},
        FShotTableCase{"HandedOverBeforeTheShotLeavesItToTheSuccessor",
                       {{EB::HandedOver}},
                       {{0, 0, EE::ExplosionHit, 1, 0}, {0, 0, EE::Hit, 1, 0}}},
        FShotTableCase{"EmptyAndGoneShotsOpenNothing", {Plain(1), {}, {EB::Gone, EB::Gone}}, {{0, 0, EE::Miss, 0, 1}}},
        FShotTableCase{"NewerShotHitsFirst",
                       {Plain(2), Plain(1)},
                       {{1, 0, EE::Hit, 1, 0}, {0, 1, EE::Miss, 1, 0}, {0, 0, EE::Miss, 1, 1}}},
        FShotTableCase{"NewerShotMissesFirst", {Plain(1), Plain(1)}, {{1, 0, EE::Miss, 0, 1}, {0, 0, EE::Hit, 1, 1}}},
        FShotTableCase{"UnheardEndsOfANewerShotCountAtTheNextEnd",
                       {Plain(1), Plain(2)},
                       {{1, 0, EE::Unheard, 0, 0}, {1, 1, EE::Unheard, 0, 0}, {0, 0, EE::Hit, 1, 1}}},
        FShotTableCase{
            "PelletsOfTwoShotsInterleaved",
            {Plain(2), Plain(2)},
            {{0, 0, EE::Miss, 0, 0}, {1, 1, EE::Miss, 0, 0}, {1, 0, EE::Hit, 1, 0}, {0, 1, EE::Miss, 1, 1}}}),
    [](const ::testing::TestParamInfo<FShotTableCase>& Info) { return Info.param.Name; });

TEST_F(StatManagerTest, AccuracyIsTheShareOfShotsThatHit)
{
	// With no shots counted the accuracy is 0 and not the result of dividing by zero. Three hits
	// in four shots then give 0.75.
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 0.0f);
	for (const EStatTestEnd How : {EStatTestEnd::Hit, EStatTestEnd::Miss, EStatTestEnd::Hit, EStatTestEnd::Hit})
	{
		FireAndEnd(How);
	}
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 0.75f);
	Stats->ResetAccuracy();
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 0.0f);
}

TEST_F(StatManagerTest, FloorClockStartsAtMinusOneAndStopsWhilePaused)
{
	TestWorld->StepFrames(30);
	// The floor's start time is initially -1, so the clock reads one second more than the world's
	// time until it is restarted.
	EXPECT_FLOAT_EQ(Stats->GetSecondsOnFloor(), World->GetTimeSeconds() + 1.0f);

	Stats->RestartSecondsOnFloor();
	EXPECT_FLOAT_EQ(Stats->GetSecondsOnFloor(), 0.0f);
	TestWorld->StepFrames(60);
	EXPECT_NEAR(Stats->GetSecondsOnFloor(), 1.0f, 1.0e-4f);
	World->SetPaused(true);
	// These 60 frames pass while paused and add nothing, so the 30 frames after them bring the
	// clock from 1.0 to 1.5 s.
	TestWorld->StepFrames(60);
	EXPECT_NEAR(Stats->GetSecondsOnFloor(), 1.0f, 1.0e-4f);
	World->SetPaused(false);
	TestWorld->StepFrames(30);
	EXPECT_NEAR(Stats->GetSecondsOnFloor(), 1.5f, 1.0e-4f);
}

TEST_F(StatManagerTest, ResetStartsTheFloorAndKeepsTheRunAndTheOpenShots)
{
	Stats->HandleEnemyKilled(nullptr);
	Stats->HandleEnemyKilled(nullptr);
	Stats->HandlePlayerDamaged(nullptr, 12.5f);
	Stats->HandlePlayerDamaged(nullptr, 2.0f);
	FireAndEnd(EStatTestEnd::Miss);
	EXPECT_EQ(Stats->GetEnemiesKilled(), 2);
	EXPECT_FLOAT_EQ(Stats->GetDamageTaken(), 14.5f);
	TestWorld->StepFrames(60);
	Stats->AccumulateStats();
	// The floor clock has not been restarted yet, so the time folded into the total includes the
	// extra second from its start at -1.
	const float RunTime = World->GetTimeSeconds() + 1.0f;
	EXPECT_EQ(Stats->GetTotalEnemiesKilled(), 2);
	EXPECT_FLOAT_EQ(Stats->GetTotalTimeTaken(), RunTime);
	// This shot is still open when the floor is reset, and its bullet ends only afterwards.
	const TWeakObjectPtr<ABulletBase> Open = Fire(Plain(1))[0];

	Stats->ResetAllStats();
	EXPECT_EQ(Stats->GetEnemiesKilled(), 0);
	EXPECT_FLOAT_EQ(Stats->GetDamageTaken(), 0.0f);
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 0.0f);
	EXPECT_FLOAT_EQ(Stats->GetSecondsOnFloor(), 0.0f);
	EXPECT_EQ(Stats->GetTotalEnemiesKilled(), 2);
	EXPECT_FLOAT_EQ(Stats->GetTotalTimeTaken(), RunTime);
	End(Open, EStatTestEnd::Hit);
	// The earlier miss was wiped and the open shot was kept, so one hit in one shot gives 1.0.
	// Dropping open shots in the reset would leave 0.
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 1.0f);

	// Folding the same floor in twice counts it twice.
	Stats->HandleEnemyKilled(nullptr);
	// The reset restarted the clock, so 30 frames make half a second. Two folds add 2 x 0.5 s and
	// 2 x 1 kill, taking the kills from 2 to 4.
	TestWorld->StepFrames(30);
	Stats->AccumulateStats();
	Stats->AccumulateStats();
	EXPECT_EQ(Stats->GetTotalEnemiesKilled(), 4);
	EXPECT_NEAR(Stats->GetTotalTimeTaken(), RunTime + 1.0f, 1.0e-4f);
}

TEST_F(StatManagerTest, SingleResetsTouchOnlyTheirCounter)
{
	Stats->HandleEnemyKilled(nullptr);
	Stats->HandlePlayerDamaged(nullptr, 3.0f);
	FireAndEnd(EStatTestEnd::Hit);
	// Restarted so that the 60 frames below read as exactly one second, which the resets of kills
	// and damage must leave alone.
	Stats->RestartSecondsOnFloor();
	TestWorld->StepFrames(60);

	Stats->ResetEnemyKills();
	EXPECT_EQ(Stats->GetEnemiesKilled(), 0);
	EXPECT_FLOAT_EQ(Stats->GetDamageTaken(), 3.0f);
	Stats->ResetDamageTaken();
	EXPECT_FLOAT_EQ(Stats->GetDamageTaken(), 0.0f);
	EXPECT_FLOAT_EQ(Stats->GetAccuracy(), 1.0f);
	EXPECT_NEAR(Stats->GetSecondsOnFloor(), 1.0f, 1.0e-4f);
}

// The manager of a real floor, listening to the game mode, the game instance and the player.
class StatManagerOnFloorTest : public FCharacterOnFloorWorld
{
protected:
	// Looked up on every call, because a level reload replaces the game mode and its manager; a
	// stored pointer would go stale.
	UStatManagerComponent* GetStats() const
	{
		return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetStatManager();
	}
	int32 GetHits() const { return FStatManagerTestAccess::GetHits(*GetStats()); }
	int32 GetMisses() const { return FStatManagerTestAccess::GetMisses(*GetStats()); }
	UKRAGGameInstance* GetKRAGGameInstance() const { return GetGameInstance<UKRAGGameInstance>(); }

	// Shots of one bullet each, raised by a gun's own event as its firing raises it.
	void RaiseShot(UGunComponent& Gun, bool bHits) const
	{
		ABulletBase* Bullet =
		    GetWorld()->SpawnActor<AStatTestBullet>(AStatTestBullet::StaticClass(), FTransform(FVector(0.0f)));
		// The order matters: the manager must hear of the shot while the bullet lives, and the
		// damage flag must be set before Destroy raises the bullet's end.
		Gun.OnFired.Broadcast({Bullet});
		Bullet->bHasDealtDamage = bHits;
		Bullet->Destroy();
	}

	int32 CountBullets() const
	{
		int32 Count = 0;
		for (AActor* Actor : GetWorld()->GetAllActors())
		{
			// Cast gives null for other actors, and IsValid rejects that as well as bullets
			// already destroyed but still listed.
			Count += IsValid(Cast<ABulletBase>(Actor)) ? 1 : 0;
		}
		return Count;
	}
};

TEST_F(StatManagerOnFloorTest, PlayersRealShotIsTrackedUntilItsBulletsEnd)
{
	ASSERT_TRUE(Device->TapAction(TEXT("Fire")));
	RunFrame();
	ASSERT_GT(CountBullets(), 0) << "the shot flies";
	// While bullets are in the air the shot has no outcome yet.
	EXPECT_EQ(GetMisses(), 0);
	// The cap of 600 frames stops the test from hanging if a bullet never ends; the assertion
	// after the loop reports that case.
	for (int32 Frame = 0; Frame < 600 && CountBullets() > 0; ++Frame)
	{
		RunFrame();
	}
	ASSERT_EQ(CountBullets(), 0);
	EXPECT_EQ(GetHits(), 0);
	EXPECT_EQ(GetMisses(), 1) << "the shot's bullets ended on the room without hurting anything";
}

TEST_F(StatManagerOnFloorTest, BothGunsShotsAndThePlayersHurtCount)
{
	RaiseShot(*Player->GetGunComponent(), true);
	RaiseShot(*Player->GetSecondaryGunComponent(), true);
	RaiseShot(*Player->GetSecondaryGunComponent(), false);
	EXPECT_EQ(GetHits(), 2);
	EXPECT_EQ(GetMisses(), 1);

	UHealthComponent* Health = Player->GetHealthComponent();
	const float Before = Health->BP_GetCurrentHealth();
	Health->TakeDamage(30.0f, FDamageEvent(UDamageType::StaticClass()), false);
	Health->TakeDamage(12.5f, FDamageEvent(UDamageType::StaticClass()), false);
	EXPECT_FLOAT_EQ(GetStats()->GetDamageTaken(), 42.5f);
	// The health lost equals the damage counted, 30 + 12.5, so the statistics agree with what the
	// player really lost.
	EXPECT_FLOAT_EQ(Before - Health->BP_GetCurrentHealth(), 42.5f);
}

TEST_F(StatManagerOnFloorTest, RunTotalsCarryOverFloorChanges)
{
	UKRAGGameInstance* GameInstance = GetKRAGGameInstance();
	float ExpectedTime = 0.0f;
	int32 ExpectedKills = 0;
	// Two floors with 3 and 2 kills: the total must read 3 after the first and 5 after the second.
	for (const int32 Kills : {3, 2})
	{
		AKRAGameGameModeBase* GameMode = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
		// Held weakly to show after the reload that the old game mode is really gone and the
		// totals were not just read from it again.
		const TWeakObjectPtr<AKRAGameGameModeBase> FloorGameMode(GameMode);
		// Restarts the floor clock, so the time added below is this floor's alone.
		GetStats()->ResetAllStats();
		for (int32 Kill = 0; Kill < Kills; ++Kill)
		{
			GameMode->OnEnemyKilled.Broadcast(nullptr);
		}
		RaiseShot(*Player->GetGunComponent(), true);
		RunFrames(90);
		EXPECT_EQ(GetStats()->GetEnemiesKilled(), Kills);
		// Read before AccumulateStats with no frame in between, so the expected total uses the
		// same clock value that gets folded in.
		ExpectedTime += GetStats()->GetSecondsOnFloor();
		ExpectedKills += Kills;
		GetStats()->AccumulateStats();
		// SaveGame copies the totals to the game instance, which outlives the level, so it must
		// come after AccumulateStats and before the reload.
		GameInstance->SaveGame(false);
		EXPECT_EQ(GameInstance->CarriedTotalEnemiesKilled, ExpectedKills);
		EXPECT_FLOAT_EQ(GameInstance->CarriedTotalTimeTaken, ExpectedTime);

		ReloadLevel();
		// The reload creates a new character, and RaiseShot in the next round needs that one's
		// gun.
		Player = Character();
		ASSERT_FALSE(FloorGameMode.IsValid()) << "the new floor has a new game mode and manager";
		EXPECT_EQ(GetStats()->GetTotalEnemiesKilled(), ExpectedKills);
		EXPECT_FLOAT_EQ(GetStats()->GetTotalTimeTaken(), ExpectedTime);
		EXPECT_EQ(GetStats()->GetEnemiesKilled(), 0);
		// Each floor had a hit, yet only kills and time carry over; the shot counters start again
		// at zero.
		EXPECT_EQ(GetHits(), 0);
	}
}
} // namespace
