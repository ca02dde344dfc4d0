#include "GunTestWorld.h"

#include "Framework/HealthComponent.h"
#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_HandSetGun.h"
#include "Guns/GunComponent.h"
#include "Props/BP_SolidTarget.h"

using GunDamageRoadTest = GunTestWorld;

TEST_F(GunDamageRoadTest, ShotsFlySweepAndKillATargetThroughItsHealthOnce)
{
	ABP_HandSetGun* GunActor = Spawn<ABP_HandSetGun>();
	UGunComponent* Gun = GunActor->GetGun();
	RecordShots(Gun);
	ABP_SolidTarget* Target = Spawn<ABP_SolidTarget>(FVector(400.0f, 0.0f, 0.0f));
	UHealthComponent* Health = Target->GetHealthComponent();
	int32 Deaths = 0;
	Health->OnDeath.AddLambda([&Deaths](TWeakObjectPtr<UHealthComponent>) { ++Deaths; });

	// The content gun: 10 damage rounds at 1.5 times, 2 shots a second, a clip of 6 and a reload of 1 s. Seven hits
	// of 15 take the target's 100 health; the eighth shot finds it dead.
	constexpr int32 NumShots = 8;
	for (int32 Frame = 0; Frame < 1200 && Shots.Num() < NumShots; ++Frame)
	{
		PressFire(Gun);
		StepFrames(1);
	}
	StepSeconds(1.0f);

	ASSERT_EQ(Shots.Num(), NumShots);
	const TArray<FTargetHit>& Hits = Target->GetHits();
	ASSERT_EQ(Hits.Num(), NumShots);
	for (int32 Index = 0; Index < NumShots; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_FLOAT_EQ(Hits[Index].Amount, Index < 7 ? 15.0f : 0.0f);
		EXPECT_EQ(Hits[Index].DamageTypeClass, UBP_BulletDamageType::StaticClass());
		ASSERT_EQ(Shots[Index].Bullets.Num(), 1);
		EXPECT_EQ(Hits[Index].DamageCauser, Shots[Index].Bullets[0]);
	}
	EXPECT_TRUE(Health->BP_IsDead());
	EXPECT_FLOAT_EQ(Health->BP_GetCurrentHealth(), 0.0f);
	EXPECT_EQ(Deaths, 1);
	EXPECT_EQ(CountActorsOf(ABulletBase::StaticClass()), 0) << "every bullet ended on the target";
	EXPECT_EQ(Gun->LoadedAmmo + Gun->UnloadedAmmo, 30 - NumShots);
}
