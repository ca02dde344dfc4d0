/*
 * Drives a health component inside a test world and checks the health it holds, the amounts it
 * returns and the events it raises. A test spawns an actor with a given maximum and current
 * health, strikes it through Hit, steps the world where time matters, and then reads what Recorder
 * heard. The sign of the amount picks the path: positive hurts, negative heals, and zero changes
 * no health but still lets an owner at zero health die. Table tests spawn afresh for each row in
 * one shared world, and their counts hold only because Recorder starts empty after each spawn.
 */
#include "DamageTestWorld.h"

#include "Framework/RandomUtils.h"
#include "TimerManager.h"

using HealthComponentTest = DamageTestWorld;

namespace
{
// Returned amounts keep the sign of Amount. Damage reports the full hit even when the floor
// swallows part of it: 80 against 50 health with floor 1 removes 49 and returns 80. Healing
// reports what was gained: -20 at 90 of 100 returns -10.
struct FHealthChangeCase
{
	const char* Name;
	float MaxHealth;
	float Health;
	// A hit that starts above this value stops at it, and one that starts at it goes through: with
	// 1, 50 - 80 ends at 1 and the owner lives, then 1 - 5 gives -4 and death. With 0 the stop
	// itself kills.
	float MaximumHealthForDeath;
	// Above zero, healing may pass MaxHealth up to a higher cap: 190 + 20 stops at 200 where
	// MaxHealth is 100.
	int32 AllowOverheal;
	float Amount;
	// Lifts the cap for a single call, so 90 + 20 reaches 110 with no overheal source.
	bool bOverrideMaxHealth;
	float ExpectedHealth;
	float ExpectedReturn;
	bool bExpectDeath;
};

const FHealthChangeCase HealthChangeCases[] = {
    {"plain damage", 100, 100, 0, 0, 30, false, 70, 30, false},
    {"floor holds one hit", 100, 50, 1, 0, 80, false, 1, 80, false},
    {"hit at the floor goes through", 100, 1, 1, 0, 5, false, -4, 5, true},
    {"overkill stops at zero", 100, 30, 0, 0, 50, false, 0, 50, true},
    {"exact kill", 100, 30, 0, 0, 30, false, 0, 30, true},
    {"nothing at zero health kills", 100, 0, 0, 0, 0, false, 0, 0, true},
    {"nothing at positive health", 100, 50, 0, 0, 0, false, 50, 0, false},
    {"damage keeps overheal", 100, 150, 0, 0, 10, false, 140, 10, false},
    {"heal capped at max", 100, 90, 0, 0, -20, false, 100, -10, false},
    {"heal past max when overridden", 100, 90, 0, 0, -20, true, 110, -20, false},
    {"heal capped at overheal max", 100, 190, 0, 1, -20, false, 200, -10, false},
    {"heal above the cap leaves health", 100, 150, 0, 0, -10, false, 150, 0, false},
    {"heal at the cap does nothing", 100, 100, 0, 0, -10, false, 100, 0, false},
};
} // namespace

TEST_F(HealthComponentTest, DamageAndHealingFollowFloorCapAndEvents)
{
	for (const FHealthChangeCase& Case : HealthChangeCases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnWithHealth(Case.MaxHealth, Case.Health)->Health.Get();
		// The hit reads the floor and the overheal count when it lands, so setting them after the
		// spawn is early enough.
		Health->MaximumHealthForDeath = Case.MaximumHealthForDeath;
		Health->AllowOverhealRefCounted = Case.AllowOverheal;

		const float Returned = Hit(Health, Case.Amount, nullptr, Case.bOverrideMaxHealth);

		EXPECT_FLOAT_EQ(Returned, Case.ExpectedReturn);
		EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), Case.ExpectedHealth);
		// The sign of the return decides which event fires, and a return of zero means no event.
		// Healed carries a positive amount, while HealthChanged carries the resulting health and
		// not the difference.
		EXPECT_EQ(Recorder->Damaged, Returned > 0.0f ? TArray<float>{Returned} : TArray<float>{});
		EXPECT_EQ(Recorder->Healed, Returned < 0.0f ? TArray<float>{-Returned} : TArray<float>{});
		EXPECT_EQ(Recorder->HealthChanged, Returned != 0.0f ? TArray<float>{Case.ExpectedHealth} : TArray<float>{});
		// Death does not depend on a damaged event: a hit of 0 at zero health raises it while the
		// three lists above stay empty.
		EXPECT_EQ(Recorder->Deaths, Case.bExpectDeath ? 1 : 0);
		EXPECT_EQ(Health->BP_IsDead(), Case.bExpectDeath);
	}
}

TEST_F(HealthComponentTest, TheDeadTakeNeitherDamageNorHealing)
{
	UHealthComponent* Health = SpawnWithHealth(100, 20)->Health.Get();
	// 25 against 20 kills, and the full 25 is returned. The checks below mean nothing on a living
	// owner, hence the assert.
	ASSERT_FLOAT_EQ(Hit(Health, 25), 25);

	EXPECT_EQ(Hit(Health, 10), 0.0f);
	EXPECT_EQ(Hit(Health, -50), 0.0f);
	// A hit of zero at zero health would kill a living owner, so this one could raise a second
	// death if the component did not look at its dead state first.
	EXPECT_EQ(Hit(Health, 0), 0.0f);
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 0);
	EXPECT_EQ(Recorder->Deaths, 1);
	EXPECT_EQ(Recorder->Damaged.Num(), 1);
	EXPECT_TRUE(Recorder->Healed.IsEmpty());
}

namespace
{
// Strikes again from inside the damaged event, as a reaction that hurts its own owner would.
class UDamageReactionStriker : public UObject
{
	DECLARE_CLASS_BODY(UDamageReactionStriker, UObject)

public:
	void HandleDamaged(TWeakObjectPtr<UHealthComponent> Health, float)
	{
		if (bStruck || !Health.IsValid())
		{
			return;
		}
		// Set before the strike, because TakeDamage raises the damaged event again and comes back
		// into this handler. Set afterwards, the flag would not stop the recursion.
		bStruck = true;
		Health->TakeDamage(100.0f, FDamageEvent(), false);
	}

	bool bStruck = false;
};
IMPLEMENT_CLASS(UDamageReactionStriker, "/Script/KRAGameTests")
} // namespace

TEST_F(HealthComponentTest, DeathIsRaisedOnceWhenAListenerDealsTheKillingBlow)
{
	UHealthComponent* Health = SpawnWithHealth(100, 20)->Health.Get();
	UDamageReactionStriker* Striker = NewObject<UDamageReactionStriker>(World);
	Health->OnDamaged.AddUObject(Striker, &UDamageReactionStriker::HandleDamaged);

	// The outer 10 leaves 10 health, then the nested 100 kills during the event. The outer call
	// still returns its own 10.
	EXPECT_FLOAT_EQ(Hit(Health, 10), 10);

	EXPECT_TRUE(Striker->bStruck);
	EXPECT_TRUE(Health->BP_IsDead());
	// The outer call goes on after the nested one and finds health at zero, yet must not announce
	// the death again.
	EXPECT_EQ(Recorder->Deaths, 1);
	// The nested hit is recorded first: the striker runs before the recorder, so its 100 is
	// finished before the recorder hears of the 10.
	EXPECT_EQ(Recorder->Damaged, (TArray<float>{100.0f, 10.0f}));
}

namespace
{
struct FInvincibilityCase
{
	const char* Name;
	// Passed to SetInvincible in this order, before the first hit.
	TArray<bool> Calls;
	bool bOwnerCanBeDamaged;
	bool bExpectInvincible;
};
} // namespace

TEST_F(HealthComponentTest, InvincibilityRefusesDamageButNeverHealing)
{
	// Sets and clears are counted, and the count may go below zero. Two clears and a set give -1,
	// which is not invincible; two sets and a clear leave 1, which is. An owner that cannot be
	// damaged counts as invincible with no call at all.
	const FInvincibilityCase Cases[] = {
	    {"never set", {}, true, false},
	    {"set once", {true}, true, true},
	    {"cleared below zero first", {false, false, true}, true, false},
	    {"set twice, cleared once", {true, true, false}, true, true},
	    {"owner cannot be damaged", {}, false, true},
	};
	for (const FInvincibilityCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHealthTestActor* Actor = SpawnWithHealth(100, 50);
		UHealthComponent* Health = Actor->Health.Get();
		Actor->SetCanBeDamaged(Case.bOwnerCanBeDamaged);
		for (const bool bValue : Case.Calls)
		{
			Health->SetInvincible(bValue);
		}

		EXPECT_EQ(Health->BP_IsInvincible(), Case.bExpectInvincible);
		EXPECT_FLOAT_EQ(Hit(Health, 10), Case.bExpectInvincible ? 0.0f : 10.0f);
		EXPECT_EQ(Recorder->Damaged.Num(), Case.bExpectInvincible ? 0 : 1);
		// Either 50 or 40, depending on whether the hit was refused, so the healing is measured
		// from here.
		const float HealthBeforeHeal = Health->BP_GetCurrentHealth();
		EXPECT_FLOAT_EQ(Hit(Health, -10), -10);
		EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), HealthBeforeHeal + 10);

		// Health is forced to zero without a hit, so death is still open. The zero hit that
		// follows would settle it, but invincibility refuses that hit too and the owner stays
		// alive.
		Health->CurrentHealth = 0;
		Hit(Health, 0);
		EXPECT_EQ(Health->BP_IsDead(), !Case.bExpectInvincible);
	}
}

TEST_F(HealthComponentTest, MultipliersScaleTheirKindBeforeFloorAndCap)
{
	UHealthComponent* Health = SpawnWithHealth(100, 50)->Health.Get();
	Health->MaximumHealthForDeath = 1;
	// Recorders serve here as two distinct keys for the multipliers; their events are not used.
	UObject* Modifier = NewObject<UHealthEventRecorder>(World);
	UObject* OtherModifier = NewObject<UHealthEventRecorder>(World);
	FHealthComponentTestAccess::AddDamageMultiplier(*Health, Modifier, 2.0f);
	FHealthComponentTestAccess::AddDamageMultiplier(*Health, Modifier, 0.5f);
	FHealthComponentTestAccess::AddDamageMultiplier(*Health, OtherModifier, 3.0f);
	FHealthComponentTestAccess::AddHealingMultiplier(*Health, Modifier, 0.5f);

	// The factors of one object stack instead of replacing each other: 2 * 0.5 * 3 = 3, where
	// replacement would give 1.5. Healing keeps its own product.
	EXPECT_FLOAT_EQ(Health->GetDamageMultiplier(), 3.0f);
	EXPECT_FLOAT_EQ(Health->GetHealingMultiplier(), 0.5f);
	// The return is the scaled amount, 10 * 3, and takes health from 50 to 20.
	EXPECT_FLOAT_EQ(Hit(Health, 10), 30);
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 20);
	// 30 times 3 passes the floor, which holds.
	EXPECT_FLOAT_EQ(Hit(Health, 30), 90);
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 1);
	Health->CurrentHealth = 95;
	// -20 halved to -10, then capped at max.
	EXPECT_FLOAT_EQ(Hit(Health, -20), -5);
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 100);
}

namespace
{
struct FOverTimeCase
{
	const char* Name;
	float Health;
	int32 AllowOverheal;
	float RegenRate;
	bool bDead;
	float ExpectedHealth;
	float ExpectedHealed;
	// Counts the health events over the run, which shows when the component stops changing health
	// and goes quiet.
	int32 ExpectedChanges;
};
} // namespace

TEST_F(HealthComponentTest, RegenerationAndOverhealDecayRunOverFrames)
{
	constexpr int32 Frames = 60;
	// Sixty frames make one second, so a rate of 6 adds 0.1 a frame and overheal loses 2.5 a
	// second. From 99.95 the first frame reaches the cap, giving one change. From 101.02 the
	// excess of 1.02 at about 0.0417 a frame is gone in the 25th frame.
	const FOverTimeCase Cases[] = {
	    {"regenerates", 50, 0, 6, false, 56, 6, Frames},
	    {"regenerates up to max only", 99.95f, 0, 6, false, 100, 0.05f, 1},
	    {"overheal decays", 110, 0, 0, false, 107.5f, 0, Frames},
	    {"overheal decays to max and stops", 101.02f, 0, 0, false, 100, 0, 25},
	    {"overheal kept while allowed", 150, 1, 0, false, 150, 0, 0},
	    {"regeneration never cuts decaying overheal", 110, 0, 6, false, 107.5f, 0, Frames},
	    {"the dead neither regenerate nor decay", 0, 0, 6, true, 0, 0, 0},
	};
	for (const FOverTimeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnWithHealth(100, Case.Health)->Health.Get();
		Health->AllowOverhealRefCounted = Case.AllowOverheal;
		Health->HealthRegenRate = Case.RegenRate;
		if (Case.bDead)
		{
			// Starting at zero health does not make the owner dead; the zero hit does.
			Hit(Health, 0);
			ASSERT_TRUE(Health->BP_IsDead());
		}

		StepFrames(Frames);

		EXPECT_NEAR(Health->BP_GetCurrentHealth(), Case.ExpectedHealth, 1e-3f);
		EXPECT_NEAR(Recorder->TotalHealed(), Case.ExpectedHealed, 1e-3f);
		EXPECT_EQ(Recorder->HealthChanged.Num(), Case.ExpectedChanges);
		EXPECT_TRUE(Recorder->Damaged.IsEmpty());
		// The rows share one world, and an actor left behind would go on ticking while the later
		// rows step their frames.
		Health->GetOwner()->Destroy();
	}
}

TEST_F(HealthComponentTest, OverhealDecaysOnceTheLastSourceLetsGo)
{
	UHealthComponent* Health = SpawnWithHealth(100, 90)->Health.Get();
	Health->AllowOverhealRefCounted = 1;
	ASSERT_FLOAT_EQ(Hit(Health, -60), -60);

	// While a source is held, a whole second passes with no decay from 150.
	StepSeconds(1.0f);
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 150);
	Health->AllowOverhealRefCounted = 0;
	StepSeconds(2.0f);
	// Two seconds at 2.5 a second take 5 off, and the last event must report the same value.
	EXPECT_NEAR(Health->BP_GetCurrentHealth(), 145, 1e-3f);
	EXPECT_NEAR(Recorder->HealthChanged.Last(), 145, 1e-3f);
}

TEST_F(HealthComponentTest, BeginPlayStartsFromStartingOrMaxHealthUnlessRestored)
{
	struct FCase
	{
		float StartingHealth;
		// -1 stands for health that was not restored; 70 is kept even though StartingHealth says
		// 40.
		float RestoredHealth;
		float ExpectedHealth;
	};
	// A starting health of zero or less falls back to MaxHealth, so both 0 and -5 give 100.
	const FCase Cases[] = {{0, -1, 100}, {-5, -1, 100}, {40, -1, 40}, {40, 70, 70}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.StartingHealth << " / " << Case.RestoredHealth);
		// Spawning is deferred so that the values below are in place before BeginPlay, which
		// FinishSpawning sets off. A plain spawn would choose the health before they were set.
		AHealthTestActor* Actor =
		    World->SpawnActorDeferred<AHealthTestActor>(AHealthTestActor::StaticClass(), FTransform::Identity);
		Actor->Health->MaxHealth = 100;
		Actor->Health->StartingHealth = Case.StartingHealth;
		Actor->Health->CurrentHealth = Case.RestoredHealth;
		EXPECT_FLOAT_EQ(Actor->Health->BP_GetCurrentHealth(), Case.RestoredHealth);

		Actor->FinishSpawning(FTransform::Identity);

		EXPECT_FLOAT_EQ(Actor->Health->BP_GetCurrentHealth(), Case.ExpectedHealth);
	}
}

namespace
{
struct FDamageOverTimeCase
{
	const char* Name;
	float Health;
	float DamagePerSecond;
	float Duration;
	// The damage of each tick in order; entries after a death are absent.
	TArray<float> ExpectedPortions;
	int32 ExpectedDeaths;
};
} // namespace

TEST_F(HealthComponentTest, DamageOverTimeTicksInQuarterSecondsAndEnds)
{
	// A tick covers a quarter second, so 8 a second gives 2. For 0.3 seconds the second tick
	// covers the remaining 0.05 and gives 0.4. With 3 health the second 2 kills, and the two ticks
	// left raise nothing.
	const FDamageOverTimeCase Cases[] = {
	    {"whole seconds", 100, 8, 1.0f, {2, 2, 2, 2}, 0},
	    {"last portion shortened", 100, 8, 0.3f, {2, 0.4f}, 0},
	    {"single portion", 100, 4, 0.25f, {1}, 0},
	    {"kills and runs out silently", 3, 8, 1.0f, {2, 2}, 1},
	};
	for (const FDamageOverTimeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnWithHealth(100, Case.Health)->Health.Get();

		Health->AddDamageOverTime(Case.DamagePerSecond, Case.Duration, FLinearColor::Red);
		// Copied while the effect runs, because the component's own handle is invalid at the end
		// and could no longer be used to ask for the timer.
		const FTimerHandle Timer = FHealthComponentTestAccess::GetDamageOverTimeTimer(*Health);
		EXPECT_TRUE(World->GetTimerManager().IsTimerActive(Timer));
		// Short of the first tick at 0.25 seconds: applying an effect does no damage at once.
		StepSeconds(0.2f);
		EXPECT_TRUE(Recorder->Damaged.IsEmpty());
		StepSeconds(1.8f);

		// Guards the indexing below, which would run past the recorded hits if there were too few.
		ASSERT_EQ(Recorder->Damaged.Num(), Case.ExpectedPortions.Num());
		for (int32 Index = 0; Index < Case.ExpectedPortions.Num(); ++Index)
		{
			EXPECT_NEAR(Recorder->Damaged[Index], Case.ExpectedPortions[Index], 1e-4f) << Index;
		}
		EXPECT_EQ(Recorder->Deaths, Case.ExpectedDeaths);
		EXPECT_FALSE(World->GetTimerManager().TimerExists(Timer));
		EXPECT_FALSE(FHealthComponentTestAccess::GetDamageOverTimeTimer(*Health).IsValid());
	}
}

TEST_F(HealthComponentTest, DamageOverTimeEffectsShareOneTimerAndStack)
{
	UHealthComponent* Health = SpawnWithHealth(100, 100)->Health.Get();
	Health->AddDamageOverTime(8, 1.0f, FLinearColor::Red);
	const FTimerHandle Timer = FHealthComponentTestAccess::GetDamageOverTimeTimer(*Health);
	StepSeconds(0.1f);

	// Added 0.1 seconds into the running quarter, this effect joins the existing timer and does
	// not start its own.
	Health->AddDamageOverTime(4, 0.5f, FLinearColor::Blue);

	EXPECT_EQ(FHealthComponentTestAccess::GetDamageOverTimeTimer(*Health), Timer);
	StepSeconds(2.0f);
	// The first two ticks hit for 2 and then 1, in the order the effects were added, and the last
	// two for 2 alone. The second effect gets a full portion of 1 at its first tick, though it had
	// waited only 0.15 seconds. The sum is 10.
	EXPECT_EQ(Recorder->Damaged, (TArray<float>{2, 1, 2, 1, 2, 2}));
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 90);
	EXPECT_FALSE(World->GetTimerManager().TimerExists(Timer));
}

TEST_F(HealthComponentTest, EffectWithoutAPositiveDurationIsNotApplied)
{
	// NaN makes every ordering comparison false, so a check for zero or less would let it pass as
	// a valid duration.
	for (const float Duration : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()})
	{
		SCOPED_TRACE(Duration);
		UHealthComponent* Health = SpawnWithHealth(100, 50)->Health.Get();

		Health->AddDamageOverTime(8, Duration, FLinearColor::Red);
		// Long enough for four ticks, had the effect been accepted.
		StepSeconds(1.0f);

		EXPECT_FALSE(FHealthComponentTestAccess::GetDamageOverTimeTimer(*Health).IsValid());
		EXPECT_TRUE(Recorder->Damaged.IsEmpty());
		EXPECT_TRUE(Recorder->Healed.IsEmpty());
		EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 50);
	}
}

TEST_F(HealthComponentTest, EveryHitOfARandomColourTypeDrawsItsColour)
{
	struct FCase
	{
		const char* Name;
		UClass* DamageType;
		float Amount;
		bool bInvincible;
		// Draws for one hit, not for the two that are made.
		int32 ExpectedDraws;
	};
	const FCase Cases[] = {
	    {"damage", UTestRainbowDamageType::StaticClass(), 10, false, 3},
	    {"healing", UTestRainbowDamageType::StaticClass(), -10, false, 3},
	    {"nothing", UTestRainbowDamageType::StaticClass(), 0, false, 3},
	    {"refused by invincibility", UTestRainbowDamageType::StaticClass(), 10, true, 0},
	    {"a fixed colour", UTestStunDamageType::StaticClass(), 10, false, 0},
	    {"an engine damage type", UTestEngineDamageType::StaticClass(), 10, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnWithHealth(100, 50)->Health.Get();
		if (Case.bInvincible)
		{
			Health->SetInvincible(true);
		}
		// The unnamed stream is shared, so it is seeded again for each row; draws from the row
		// before would otherwise shift it.
		FRandomStream& Unnamed = URandomUtils::GetNamedStream(NAME_None);
		Unnamed.Initialize(77);
		FRandomStream Expected(77);
		// A reference stream with the same seed is moved on by the draws of two hits, six for the
		// random type. A colour drawn once and then kept would fall three short.
		for (int32 Draw = 0; Draw < 2 * Case.ExpectedDraws; ++Draw)
		{
			Expected.GetFraction();
		}

		Hit(Health, Case.Amount, Case.DamageType);
		Hit(Health, Case.Amount, Case.DamageType);

		// Equal seeds mean equally many draws, which tests the consumption of the stream and not
		// the colour itself.
		EXPECT_EQ(Unnamed.GetCurrentSeed(), Expected.GetCurrentSeed());
	}
}
