#include "GunTestWorld.h"

#include "AudioDevice.h"
#include "Framework/HealthComponent.h"
#include "Guns/BP_ExplosiveBullet.h"
#include "Niagara/NiagaraComponent.h"
#include "Props/BP_SolidTarget.h"

using ExplosionTest = GunTestWorld;

namespace
{
struct FFalloffCase
{
	const char* Name;
	float Distance;
	float ExpectedDamage;
	bool bIgnoreTargets;
};

// The content's blast: radius 200, 10 at the centre; a multiplier of 2; the target's hitbox has a radius of 50.
// Damage = clamp((1 - (distance - 50) / 200) * 10, 0, 10) * 2.
const FFalloffCase FalloffCases[] = {
    {"inside the bounds the centre damage is the cap", 40.0f, 20.0f, false},
    {"at the bounds' edge the centre damage is whole", 50.0f, 20.0f, false},
    {"half-way out half of it", 150.0f, 10.0f, false},
    {"a quarter of the way out three quarters", 100.0f, 15.0f, false},
    {"at the radius beyond the bounds nothing", 250.0f, 0.0f, false},
    {"an ignored class takes nothing", 150.0f, 0.0f, true},
};

float TotalDamage(const ABP_Target& Target)
{
	float Total = 0.0f;
	for (const FTargetHit& Hit : Target.GetHits())
	{
		Total += Hit.Amount;
	}
	return Total;
}

TArray<UNiagaraComponent*> FindEffectsOf(const UNiagaraSystem* System)
{
	return GetObjectsOfClass<UNiagaraComponent>().FilterByPredicate(
	    [System](const UNiagaraComponent* Effect) { return IsValid(Effect) && Effect->GetAsset() == System; });
}
} // namespace

TEST_F(ExplosionTest, DamageFallsOffLinearlyBeyondTheVictimsBounds)
{
	for (const FFalloffCase& Case : FalloffCases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Centre(0.0f, 1000.0f * static_cast<float>(&Case - FalloffCases), 0.0f);
		ABP_Target* Target = Spawn<ABP_Target>(Centre + FVector(Case.Distance, 0.0f, 0.0f));
		ABP_ExplosiveBullet* Bullet = Spawn<ABP_ExplosiveBullet>(Centre);
		Bullet->DamageMultiplier = 2.0f;
		if (Case.bIgnoreTargets)
		{
			Bullet->IgnoredTypes.Add(ABP_Target::StaticClass());
		}

		Bullet->Destroy();

		EXPECT_NEAR(TotalDamage(*Target), Case.ExpectedDamage, 1.e-4f);
		EXPECT_FLOAT_EQ(Target->GetHealthComponent()->BP_GetCurrentHealth(), 100.0f - Case.ExpectedDamage);
	}
}

TEST_F(ExplosionTest, ExplodesWhereItsLifeSpanEnds)
{
	// 2.5 s at 2000 cm/s ends the bullet about 50 m down range; the target stands 1.5 m to the side there, out of
	// the bullet's way: (1 - (150 - 50) / 200) * 10 = 5.
	const FVector Expected(5000.0f, 0.0f, 0.0f);
	constexpr float OneMove = 2000.0f / 60.0f;
	ABP_Target* Target = Spawn<ABP_Target>(Expected + FVector(0.0f, 150.0f, 0.0f));
	const TWeakObjectPtr<ABP_ExplosiveBullet> Bullet =
	    SpawnBullet<ABP_ExplosiveBullet>(FVector::ZeroVector, FRotator::ZeroRotator, 2000.0f);
	const UNiagaraSystem* System = Bullet->ParticleSystem.Get();
	const USoundBase* Sound = Bullet->ExplosionSoundEffect.Get();
	ASSERT_TRUE(System && Sound);

	StepSeconds(2.4f);
	ASSERT_TRUE(Bullet.IsValid());
	EXPECT_TRUE(FindEffectsOf(System).IsEmpty());
	StepSeconds(0.2f);

	ASSERT_FALSE(Bullet.IsValid());
	const TArray<UNiagaraComponent*> Effects = FindEffectsOf(System);
	ASSERT_EQ(Effects.Num(), 1);
	// The life span's timer may fall in the frame after the one that ends at 2.5 s.
	EXPECT_LE(FVector::Dist(Effects[0]->GetComponentLocation(), Expected), OneMove + 1.e-2f);
	const TArray<FPlayedSound>& Played = World->GetAudioDevice()->GetPlayedSounds();
	ASSERT_EQ(Played.Num(), 1);
	EXPECT_EQ(Played[0].Sound.Get(), Sound);
	EXPECT_TRUE(Played[0].Location.Equals(Effects[0]->GetComponentLocation(), 1.e-3f));
	ASSERT_EQ(Target->GetHits().Num(), 1);
	EXPECT_NEAR(Target->GetHits()[0].Amount, 5.0f, 0.2f);
}

TEST_F(ExplosionTest, ExplodesOnTheHitThatEndsItAfterItsDirectHit)
{
	ABP_SolidTarget* Target = Spawn<ABP_SolidTarget>(FVector(300.0f, 0.0f, 0.0f));
	const TWeakObjectPtr<ABP_ExplosiveBullet> Bullet =
	    SpawnBullet<ABP_ExplosiveBullet>(FVector::ZeroVector, FRotator::ZeroRotator, 2000.0f);

	StepFrames(10);

	// The direct hit (5) ends the bullet inside the target's bounds, so the blast hits it with the whole 10.
	EXPECT_FALSE(Bullet.IsValid());
	ASSERT_EQ(Target->GetHits().Num(), 2);
	EXPECT_FLOAT_EQ(Target->GetHits()[0].Amount, 5.0f);
	EXPECT_FLOAT_EQ(Target->GetHits()[1].Amount, 10.0f);
}
