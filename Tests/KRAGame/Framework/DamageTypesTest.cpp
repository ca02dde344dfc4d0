/*
 * Checks what each damage type does to its victim, from the hit effect to burns, slows, stuns and
 * remains. A typical fixture test spawns a victim, sends a hit through
 * UGameplayStatics::ApplyDamage, steps the world if a timer is involved, and then reads back
 * health, walk speed, effects or spawned actors. Where there is no health to route a hit, the
 * OnApplied and OnKill hooks are called directly on the class default object. The colour tests
 * share the unnamed random stream, so they compare its seed before and after a call.
 */
#include "DamageTestWorld.h"

#include "Framework/DamagingActor.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Niagara/NiagaraComponent.h"
#include "Niagara/NiagaraSystem.h"

using DamageTypesTest = DamageTestWorld;

namespace
{
TArray<UNiagaraComponent*> GetEffects(const AActor* Actor)
{
	TArray<UNiagaraComponent*> Effects;
	Actor->GetComponents(Effects);
	return Effects;
}

// The class must derive from UKRAGDamageType. The plain engine type in the particle test meets
// this because its case expects no effect and so never gets here.
const UKRAGDamageType* DefaultOf(UClass* DamageTypeClass)
{
	return DamageTypeClass->GetDefaultObject<UKRAGDamageType>();
}

// A bullet-like actor whose hits count for accuracy.
class ADamagingTestProjectile : public AActor, public IDamagingActor
{
	DECLARE_CLASS_BODY(ADamagingTestProjectile, AActor)
};
IMPLEMENT_CLASS(ADamagingTestProjectile, "/Script/KRAGameTests")
} // namespace

TEST(KRAGDamageTypeTest, RandomColourIsAFullBrightHueDrawnFromTheUnnamedStream)
{
	UKRAGDamageType* Type = NewObject<UKRAGDamageType>();
	Type->bRandomizeDamageNumberColor = true;
	// Held by reference, so the fixed seed set here is the one GetDamageTextColor draws from, and
	// the hundred draws repeat on each run.
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	Stream.Initialize(20240611);
	for (int32 Draw = 0; Draw < 100; ++Draw)
	{
		// A copy, so that predicting the three fractions does not advance the shared stream before
		// the call under test.
		FRandomStream Expected = Stream;
		const float F1 = Expected.GetFraction();
		const float F2 = Expected.GetFraction();
		const float F3 = Expected.GetFraction();
		const float Strongest = FMath::Max3(F1, F2, F3);

		const FLinearColor Color = Type->GetDamageTextColor();

		// Equal seeds show that the call took exactly three draws, no more and no fewer.
		ASSERT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed()) << Draw;
		// The draws fill the channels backwards, first blue, then green, then red, and are divided
		// by the strongest. Fractions 0.2, 0.5 and 0.4 give red 0.8, green 1 and blue 0.4.
		EXPECT_FLOAT_EQ(Color.R, F3 / Strongest) << Draw;
		EXPECT_FLOAT_EQ(Color.G, F2 / Strongest) << Draw;
		EXPECT_FLOAT_EQ(Color.B, F1 / Strongest) << Draw;
		EXPECT_EQ(Color.A, 1.0f);
		EXPECT_EQ(FMath::Max3(Color.R, Color.G, Color.B), 1.0f) << Draw;
	}
	Type->MarkPendingKill();
}

TEST(KRAGDamageTypeTest, FixedColourLeavesTheStreamAlone)
{
	UKRAGDamageType* Type = NewObject<UKRAGDamageType>();
	Type->DamageNumberColor = FLinearColor(0.2f, 0.4f, 0.6f, 0.8f);
	// Every draw moves the seed, so finding the same value afterwards proves that a fixed colour
	// costs no draw.
	const int32 SeedBefore = URandomUtils::GetNamedStream(NAME_None).GetCurrentSeed();

	EXPECT_EQ(Type->GetDamageTextColor(), FLinearColor(0.2f, 0.4f, 0.6f, 0.8f));
	EXPECT_EQ(URandomUtils::GetNamedStream(NAME_None).GetCurrentSeed(), SeedBefore);
	EXPECT_EQ(GetDefault<UKRAGDamageType>()->GetDamageTextColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	Type->MarkPendingKill();
}

TEST_F(DamageTypesTest, ParticlesMarkOnlyHitsThatReachALivingVulnerableTarget)
{
	struct FCase
	{
		const char* Name;
		UClass* DamageType;
		float Amount;
		bool bInvincible;
		bool bDead;
		bool bExpectEffect;
	};
	// A negative amount heals: -10 on a health of 50 ends at 60. It still earns the effect,
	// because the hit reached a living victim.
	const FCase Cases[] = {
	    {"damage", UTestStunDamageType::StaticClass(), 10, false, false, true},
	    {"healing", UTestStunDamageType::StaticClass(), -10, false, false, true},
	    {"refused by invincibility", UTestStunDamageType::StaticClass(), 10, true, false, false},
	    {"on the dead", UTestStunDamageType::StaticClass(), 10, false, true, false},
	    {"an engine damage type", UTestEngineDamageType::StaticClass(), 10, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Half health leaves room for the healing case and keeps a hit of 10 from killing.
		AHealthTestActor* Victim = SpawnWithHealth(100, 50);
		if (Case.bInvincible)
		{
			Victim->Health->SetInvincible(true);
		}
		if (Case.bDead)
		{
			// Takes the remaining 50 without a damage type, so the killing hit itself leaves no
			// effect to be counted below.
			Hit(Victim->Health.Get(), 50);
		}

		UGameplayStatics::ApplyDamage(Victim, Case.Amount, nullptr, nullptr, Case.DamageType);

		const TArray<UNiagaraComponent*> Effects = GetEffects(Victim);
		// Fatal on a mismatch, because the checks below index the first effect.
		ASSERT_EQ(Effects.Num(), Case.bExpectEffect ? 1 : 0);
		if (Case.bExpectEffect)
		{
			EXPECT_EQ(Effects[0]->GetAsset(), DefaultOf(Case.DamageType)->ParticleSystem.Get());
			EXPECT_EQ(Effects[0]->GetAttachParent(), Victim->GetRootComponent());
			EXPECT_TRUE(Effects[0]->bAutoDestroy);
			// The stun acts on enemies only; any other victim just takes the hit.
			EXPECT_FLOAT_EQ(Victim->Health->BP_GetCurrentHealth(), 50 - Case.Amount);
		}
	}
}

TEST_F(DamageTypesTest, EffectsWithoutTheirTargetOnlyMarkTheVictim)
{
	for (UClass* DamageType :
	     {UTestBurnDamageType::StaticClass(), UTestSlowDamageType::StaticClass(), UTestStunDamageType::StaticClass()})
	{
		SCOPED_TRACE(*DamageType->GetName());
		ADamageTestProp* Prop = Spawn<ADamageTestProp>();

		// A prop has no health component to pass the hit on, so the hook is called directly.
		DefaultOf(DamageType)->OnApplied(Prop);
		// Gives a timer that was started by mistake the time to fire on the prop.
		StepSeconds(1.5f);

		EXPECT_EQ(GetEffects(Prop).Num(), 1);
		// The root and the hit effect make two; a third would mean the damage type had added
		// something of its own.
		EXPECT_EQ(Prop->GetComponents().Num(), 2);
	}
}

TEST_F(DamageTypesTest, AGoneVictimIsLeftAlone)
{
	AHealthTestWalker* Victim = Spawn<AHealthTestWalker>();
	// Taken before the destruction, so that it turns invalid with the collection while the raw
	// pointer would dangle.
	const TWeakObjectPtr<AActor> Gone(Victim);
	Victim->Destroy();
	CollectGarbage();
	ASSERT_FALSE(Gone.IsValid());
	// A baseline rather than zero, so effects that were already alive do not matter.
	const int32 EffectsBefore = GetObjectsOfClass<UNiagaraComponent>().Num();

	for (UClass* DamageType : {UTestBurnDamageType::StaticClass(), UTestSlowDamageType::StaticClass(),
	                           UTestStunDamageType::StaticClass(), UTestRemainsDamageType::StaticClass()})
	{
		DefaultOf(DamageType)->OnApplied(Gone);
		DefaultOf(DamageType)->OnKill(Gone);
	}

	EXPECT_EQ(GetObjectsOfClass<UNiagaraComponent>().Num(), EffectsBefore);
	EXPECT_TRUE(GetActorsOfClass(ADamageTestRemains::StaticClass()).IsEmpty());
}

TEST_F(DamageTypesTest, BurningHitAddsItsDamageOverTimeInItsFixedColour)
{
	AHealthTestActor* Victim = SpawnWithHealth(100, 100);

	// The return value covers the direct hit of 5 alone; the burn's ticks arrive while the world
	// steps.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Victim, 5, nullptr, nullptr, UTestBurnDamageType::StaticClass()), 5);
	StepSeconds(2.0f);

	// Four ticks of 2 follow the hit of 5, which makes 13 in total and leaves 87 of 100. The
	// single effect below shows that ticks do not add effects of their own.
	EXPECT_EQ(Recorder->Damaged, (TArray<float>{5, 2, 2, 2, 2}));
	EXPECT_FLOAT_EQ(Victim->Health->BP_GetCurrentHealth(), 87);
	EXPECT_EQ(GetEffects(Victim).Num(), 1);
}

TEST_F(DamageTypesTest, SlowsMultiplyAndUnwindOneByOne)
{
	AHealthTestWalker* Walker = Spawn<AHealthTestWalker>();
	UCharacterMovementComponent* Movement = Walker->GetCharacterMovement();
	ASSERT_FLOAT_EQ(Movement->MaxWalkSpeed, 600);

	UGameplayStatics::ApplyDamage(Walker, 1, nullptr, nullptr, UTestSlowDamageType::StaticClass());
	// Each slow halves the current speed, so 600 becomes 300 and the second hit makes it 150.
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 300);
	StepSeconds(0.5f);
	UGameplayStatics::ApplyDamage(Walker, 1, nullptr, nullptr, UTestSlowDamageType::StaticClass());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 150);

	// Now 1.1 seconds after the first hit but only 0.6 after the second: the first slow has ended
	// and the second still holds, which gives 300. Another half second ends that one too.
	StepSeconds(0.6f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 300);
	StepSeconds(0.5f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 600);
	EXPECT_FLOAT_EQ(Walker->Health->BP_GetCurrentHealth(), 98);
}

TEST_F(DamageTypesTest, SlowOfAVictimDestroyedBeforeItsTimerEndsHarmlessly)
{
	AHealthTestWalker* Survivor = Spawn<AHealthTestWalker>();
	AHealthTestWalker* Doomed = Spawn<AHealthTestWalker>();
	const TWeakObjectPtr<AHealthTestWalker> DoomedWeak(Doomed);
	UGameplayStatics::ApplyDamage(Doomed, 1, nullptr, nullptr, UTestSlowDamageType::StaticClass());
	// Slowed in the same frame as the doomed walker, so both timers run out within the same
	// stretch of stepping.
	UGameplayStatics::ApplyDamage(Survivor, 1, nullptr, nullptr, UTestSlowDamageType::StaticClass());

	Doomed->Destroy();
	// Frees the walker while its slow is still pending, so the timer has to cope with a victim
	// that no longer exists.
	CollectGarbage();
	StepSeconds(1.1f);

	EXPECT_FALSE(DoomedWeak.IsValid());
	EXPECT_FLOAT_EQ(Survivor->GetCharacterMovement()->MaxWalkSpeed, 600);
}

TEST_F(DamageTypesTest, RemainsAreLeftWhereTheVictimDiedOnTheKillOnly)
{
	struct FCase
	{
		const char* Name;
		UClass* DamageType;
		TArray<float> Hits;
		bool bExpectRemains;
	};
	// Victims start at 20 health, so the second hit of 10 kills. The third lands on a dead victim
	// and must not leave a second set of remains.
	const FCase Cases[] = {
	    {"a wound", UTestRemainsDamageType::StaticClass(), {10}, false},
	    {"the kill", UTestRemainsDamageType::StaticClass(), {10, 10}, true},
	    {"hits on the dead", UTestRemainsDamageType::StaticClass(), {10, 10, 10}, true},
	    {"a kill by another game type", UTestStunDamageType::StaticClass(), {20}, false},
	    {"no class to spawn", USpawnActorOnKillDamageType::StaticClass(), {20}, false},
	};
	// Away from the origin, so remains spawned at a default location would be noticed.
	const FVector DeathPlace(100, 200, 50);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHealthTestActor* Victim = SpawnWithHealth(100, 20, DeathPlace);

		for (const float Amount : Case.Hits)
		{
			UGameplayStatics::ApplyDamage(Victim, Amount, nullptr, nullptr, Case.DamageType);
		}

		const TArray<AActor*> Remains = GetActorsOfClass(ADamageTestRemains::StaticClass());
		ASSERT_EQ(Remains.Num(), Case.bExpectRemains ? 1 : 0);
		if (Case.bExpectRemains)
		{
			EXPECT_EQ(Remains[0]->GetActorLocation(), DeathPlace);
			// The count above covers the whole world, so remains left standing would be counted
			// again in the next case.
			Remains[0]->Destroy();
		}
		Victim->Destroy();
	}
}

TEST(DamagingActorTest, ActorsDeclareThemselvesThroughTheInterfaceWithTheFlagClear)
{
	ADamagingTestProjectile* Projectile = NewObject<ADamagingTestProjectile>();
	ADamageTestProp* Prop = NewObject<ADamageTestProp>();

	// The cast yields null for an actor whose class does not implement the interface, as the prop
	// shows below.
	IDamagingActor* Damaging = Cast<IDamagingActor>(Projectile);
	ASSERT_NE(Damaging, nullptr);
	EXPECT_FALSE(Damaging->bHasDealtDamage);
	EXPECT_EQ(Cast<IDamagingActor>(Prop), nullptr);
	EXPECT_TRUE(Projectile->GetClass()->ImplementsInterface(UDamagingActor::StaticClass()));
	EXPECT_FALSE(Prop->GetClass()->ImplementsInterface(UDamagingActor::StaticClass()));
	Projectile->MarkPendingKill();
	Prop->MarkPendingKill();
	CollectGarbage();
}

TEST(DamageRegistrationTest, HealthAndDamageTypesRegisterUnderTheModulePackage)
{
	const TPair<const TCHAR*, UClass*> Expected[] = {
	    {TEXT("HealthComponent"), UHealthComponent::StaticClass()},
	    {TEXT("KRAGDamageType"), UKRAGDamageType::StaticClass()},
	    {TEXT("DOTDamageType"), UDOTDamageType::StaticClass()},
	    {TEXT("MovementSpeedDamageType"), UMovementSpeedDamageType::StaticClass()},
	    {TEXT("StunDamageType"), UStunDamageType::StaticClass()},
	    {TEXT("SpawnActorOnKillDamageType"), USpawnActorOnKillDamageType::StaticClass()},
	    {TEXT("DamagingActor"), UDamagingActor::StaticClass()},
	};
	for (const auto& [Name, Class] : Expected)
	{
		// Classes are looked up by package, a dot and the name without its U prefix, so a renamed
		// class or a changed package breaks the lookup.
		EXPECT_EQ(UClass::FindByPath(FString(KRAGAME_PACKAGE ".") + Name), Class) << Name;
	}
	EXPECT_TRUE(UDamagingActor::StaticClass()->HasAnyClassFlags(CLASS_Interface));
	EXPECT_TRUE(UKRAGDamageType::StaticClass()->IsChildOf(UDamageType::StaticClass()));
}
