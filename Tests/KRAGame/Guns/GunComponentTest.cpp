/*
 * Checks the gun component's own state: constructor defaults, ammunition flags, input bindings,
 * announcements and the life of its modifiers, and finally the defaults of the plain bullet. Most
 * tests act on the gun spawned in SetUp and observe it through its delegates or through test
 * modifiers that count their ticks and resets.
 */
#include "GunTestWorld.h"

#include "Components/InputComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/DamageType.h"
#include "Guns/BP_HandSetGun.h"
#include "Guns/GunComponent.h"
#include "Guns/GunGenManagerComponent.h"

class GunComponentTest : public GunTestWorld
{
protected:
	void SetUp() override
	{
		GunTestWorld::SetUp();
		Gun = Spawn<ABP_HandSetGun>()->GetGun();
	}

	UGunComponent* Gun = nullptr;
};

TEST_F(GunComponentTest, ConstructedGunIsActiveUnsetAndDrawsIntoCustomDepth)
{
	// The class default object is read instead of the spawned gun, whose actor may have set values
	// of its own.
	const UGunComponent* Fresh = GetDefault<UGunComponent>();

	EXPECT_TRUE(Fresh->IsPrimaryWeapon());
	EXPECT_FALSE(Fresh->IsInitialized());
	EXPECT_EQ(Fresh->DamageTypeClass, UDamageType::StaticClass());
	EXPECT_TRUE(Fresh->bRenderCustomDepth);
	EXPECT_EQ(Fresh->CustomDepthStencilValue, 128);
	EXPECT_EQ(Fresh->CustomDepthStencilWriteMask, ERSM_128);
	// -1 marks the cached rarity as not worked out; BroadcastGunChanged puts it back to this.
	EXPECT_EQ(Fresh->CachedRarityFloor, -1);
}

TEST_F(GunComponentTest, AmmunitionStateFollowsMaxAmmo)
{
	// Zero alone means a gun that was never set up: -1 counts as initialized and infinite, 30 as
	// initialized and finite.
	const struct
	{
		int32 MaxAmmo;
		bool bInfinite;
		bool bInitialized;
	} Cases[] = {{-1, true, true}, {0, false, false}, {30, false, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.MaxAmmo);
		Gun->MaxAmmo = Case.MaxAmmo;
		EXPECT_EQ(Gun->HasInfiniteAmmo(), Case.bInfinite);
		EXPECT_EQ(Gun->IsInitialized(), Case.bInitialized);
	}
}

TEST_F(GunComponentTest, InputBindsFirePressAndReleaseAndReloadPress)
{
	UInputComponent* Input = GetInputFor(Gun);
	EXPECT_EQ(Input->GetNumActionBindings(), 3);

	// DispatchAction returns how many bindings ran, so the last call's 0 shows that releasing
	// reload is bound to nothing.
	EXPECT_EQ(Input->DispatchAction(TEXT("Fire"), IE_Pressed), 1);
	EXPECT_TRUE(Gun->bFireHeld);
	EXPECT_EQ(Input->DispatchAction(TEXT("Fire"), IE_Released), 1);
	EXPECT_FALSE(Gun->bFireHeld);
	EXPECT_EQ(Input->DispatchAction(TEXT("Reload"), IE_Pressed), 1);
	EXPECT_EQ(Input->DispatchAction(TEXT("Reload"), IE_Released), 0);
}

TEST_F(GunComponentTest, ActiveFlagShowsOrHidesTheGunAndIsAnnounced)
{
	TArray<bool> Announced;
	Gun->OnPrimaryWeaponChanged.AddLambda([&Announced](bool bIsPrimary) { Announced.Add(bIsPrimary); });

	Gun->SetIsPrimaryWeapon(false);
	EXPECT_FALSE(Gun->IsPrimaryWeapon());
	EXPECT_FALSE(Gun->IsVisible());
	Gun->SetIsPrimaryWeapon(true);
	EXPECT_TRUE(Gun->IsVisible());

	EXPECT_EQ(Announced, (TArray<bool>{false, true}));
}

TEST_F(GunComponentTest, GunChangedForgetsTheRarityAndNamesTheGun)
{
	TArray<TWeakObjectPtr<UGunComponent>> Announced;
	Gun->OnGunChanged.AddLambda([&Announced](TWeakObjectPtr<UGunComponent> Changed) { Announced.Add(Changed); });
	// Values other than the defaults, so that the reset can be seen.
	Gun->CachedRarityFloor = 3;
	Gun->CachedRarity = EGunRarity::Epic;

	Gun->BroadcastGunChanged();

	EXPECT_EQ(Gun->CachedRarityFloor, -1);
	EXPECT_EQ(Gun->CachedRarity, EGunRarity::Common);
	ASSERT_EQ(Announced.Num(), 1);
	EXPECT_EQ(Announced[0].Get(), Gun);
}

TEST_F(GunComponentTest, ModifiersAreAppliedTickedWhileActiveAndResetInOrderWhenCleared)
{
	UGunTestModifier* First = Cast<UGunTestModifier>(Gun->AddModifier(UGunTestModifier::StaticClass()));
	UGunTestModifier* Second = Cast<UGunTestModifier>(Gun->AddModifier(UGunTestModifier::StaticClass()));
	ASSERT_TRUE(First && Second);
	// A null class yields no modifier and leaves no empty entry: the count below stays at 2.
	EXPECT_EQ(Gun->AddModifier(nullptr), nullptr);
	EXPECT_EQ(First->GetOuter(), Gun);
	EXPECT_EQ(First->AppliedTo.Get(), Gun);
	EXPECT_EQ(Gun->GetModifiers().Num(), 2);
	EXPECT_EQ(Gun->GetModifierClasses(),
	          (TArray<TSubclassOf<UGunModifier>>{UGunTestModifier::StaticClass(), UGunTestModifier::StaticClass()}));

	// Three frames active and three inactive give 3 ticks each; ticking regardless of the flag
	// would give 6.
	StepFrames(3);
	Gun->SetIsPrimaryWeapon(false);
	StepFrames(3);
	EXPECT_EQ(First->NumTicks, 3);
	EXPECT_EQ(Second->NumTicks, 3);

	// Taken before the clear to see the modifier become invalid. The raw pointers can still be
	// read afterwards because the object stays in memory until a collection runs.
	const TWeakObjectPtr<UGunTestModifier> WeakFirst(First);
	Gun->ClearModifiers();

	EXPECT_EQ(First->ResetOrder, 0);
	EXPECT_EQ(Second->ResetOrder, 1);
	EXPECT_EQ(First->NumResets, 1);
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	EXPECT_TRUE(Gun->GetModifierClasses().IsEmpty());
	EXPECT_FALSE(WeakFirst.IsValid()) << "a cleared modifier is left to the collector";
}

TEST_F(GunComponentTest, ClearingWhileGunSetupIsOffLetsModifiersGoUnreset)
{
	UGunTestModifier* Modifier = Cast<UGunTestModifier>(Gun->AddModifier(UGunTestModifier::StaticClass()));
	ASSERT_TRUE(Modifier);
	// The flag is global to the process, so it is switched back on right after the call; otherwise
	// later tests would run with gun setup off.
	KRAGame::bGunSetupEnabled = false;

	Gun->ClearModifiers();
	KRAGame::bGunSetupEnabled = true;

	EXPECT_EQ(Modifier->NumResets, 0);
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	EXPECT_TRUE(Gun->GetModifierClasses().IsEmpty());
}

TEST_F(GunComponentTest, ProjectileBulletCollidesAsASmallQueryOnlySphereAndFliesStraight)
{
	const ABP_PlainBullet* Bullet = Spawn<ABP_PlainBullet>();
	const USphereComponent* Collider = Bullet->GetDamageCollider();
	const UKRAGProjectileMovementComponent* Movement = Bullet->GetProjectileMovementComponent();

	EXPECT_EQ(Bullet->GetRootComponent(), Collider);
	EXPECT_FLOAT_EQ(Collider->GetUnscaledSphereRadius(), 2.0f);
	EXPECT_EQ(Collider->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Collider->GetCollisionResponseToChannel(ECC_Destructible), ECR_Ignore);
	EXPECT_EQ(Collider->GetCollisionResponseToChannel(ECC_GameTraceChannel2), ECR_Ignore);
	// World geometry is overlapped, not blocked, so the bullet learns of it through overlap events
	// instead of being stopped by the sweep.
	EXPECT_EQ(Collider->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Overlap);
	EXPECT_FLOAT_EQ(Movement->InitialSpeed, 2000.0f);
	EXPECT_FLOAT_EQ(Movement->MaxSpeed, 20000.0f);
	EXPECT_FLOAT_EQ(Movement->ProjectileGravityScale, 0.0f);
	// At 2000 cm/s this life span gives a range of 5000 cm, or 50 m.
	EXPECT_FLOAT_EQ(Bullet->InitialLifeSpan, 2.5f);
	EXPECT_FALSE(Bullet->IsActorTickEnabled());
	EXPECT_FALSE(Bullet->bHasDealtDamage);
}
