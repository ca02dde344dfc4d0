/*
 * Checks what a bullet that carries a gun takes from the player's active gun when it spawns and
 * what it keeps as its own. The first test runs once for each of the player's two guns being
 * active and compares the bullet's gun with that one; the second reads class defaults without
 * spawning anything.
 */
#include "Engine/EngineUtils.h"
#include "Guns/BP_GunBullet.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/BP_StarterBullet.h"
#include "Guns/GunComponent.h"
#include "Guns/GunModifier.h"
#include "Guns/KRAGProjectileMovementComponent.h"
#include "KRAGame/Player/CharacterTestWorld.h"

// The gun bullet flies with a copy of the player's active gun, fires it at once and keeps its own rounds.
class GunBulletTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		StartLevel();
		Player = Character();
		RunFrame();
	}

	// Sees just the bullets still in the world, so a round that has already ended is not counted.
	int32 CountBulletsFiredBy(const AActor* Firer) const
	{
		int32 Count = 0;
		for (TActorIterator<ABulletBase> It(GetWorld()); It; ++It)
		{
			Count += It->FiringActor.Get() == Firer ? 1 : 0;
		}
		return Count;
	}

	ACharacterTestCharacter* Player = nullptr;
};

TEST_F(GunBulletTest, CopiesTheActiveGunAndKeepsItsOwnBulletClasses)
{
	for (const bool bSecondaryActive : {false, true})
	{
		const TCHAR* Label = bSecondaryActive ? TEXT("secondary active") : TEXT("primary active");
		UGunComponent* Primary = Player->GetGunComponent();
		UGunComponent* Secondary = Player->GetSecondaryGunComponent();
		// Two guns told apart by their stats, neither of them automatic nor firing its bullet class.
		for (UGunComponent* Gun : {Primary, Secondary})
		{
			FGunStats Stats = Gun->GetBaseStats();
			// The differing rates, 2 and 7, make a copy of the wrong gun fail the comparisons
			// below.
			Stats.FireRate = Gun == Primary ? 2.0f : 7.0f;
			Gun->RestoreStatsAndModifiers(Stats, Gun->MaxLoadedAmmo, Gun->UnloadedAmmo, {});
			Gun->bAutomatic = false;
			Gun->BulletTypes = {ABP_StarterBullet::StaticClass()};
		}
		// SwitchGun toggles, and the second pass inherits the guns as the first left them, so it
		// is called only when the wrong gun is active.
		if (bSecondaryActive != Secondary->IsPrimaryWeapon())
		{
			Player->SwitchGun();
		}
		UGunComponent* Active = Player->GetActiveGun();
		ASSERT_EQ(Active, bSecondaryActive ? Secondary : Primary) << Label;

		ABP_GunBullet* Bullet =
		    GetWorld()->SpawnActor<ABP_GunBullet>(ABP_GunBullet::StaticClass(), FVector(0.0f, 0.0f, 300.0f));
		ASSERT_NE(Bullet, nullptr) << Label;
		const UGunComponent* Gun = Bullet->GetGunComponent();
		EXPECT_EQ(Gun->GetBaseStats(), Active->GetBaseStats()) << Label;
		EXPECT_EQ(Gun->FireRate, Active->FireRate) << Label;
		EXPECT_EQ(Gun->GetGunName(), Active->GetGunName()) << Label;
		EXPECT_EQ(Gun->BulletTypes, (TArray<TSubclassOf<ABulletBase>>{ABP_PlainBullet::StaticClass()})) << Label;
		EXPECT_TRUE(Gun->bAutomatic) << Label;
		EXPECT_TRUE(Gun->bFireHeld) << Label;
		EXPECT_EQ(Gun->FirePoint, FVector::ZeroVector) << Label;
		// It fired at play start, its own round, from itself.
		EXPECT_GE(CountBulletsFiredBy(Bullet), 1) << Label;
		// Looks at each live round rather than just the count, since one of the active gun's
		// ABP_StarterBullet rounds would satisfy the count as well.
		for (TActorIterator<ABulletBase> It(GetWorld()); It; ++It)
		{
			if (It->FiringActor.Get() == Bullet)
			{
				EXPECT_TRUE(It->IsA(ABP_PlainBullet::StaticClass())) << Label;
			}
		}
		// The bullet's own class must not be written back into the gun it copied.
		EXPECT_EQ(Active->BulletTypes, (TArray<TSubclassOf<ABulletBase>>{ABP_StarterBullet::StaticClass()})) << Label;
		Bullet->Destroy();
	}
}

TEST_F(GunBulletTest, FliesSlowlyWithItsGunAtThePivot)
{
	// The class default object shows the constructor's values, before any copy from a player's
	// gun.
	const ABP_GunBullet* Default = GetDefault<ABP_GunBullet>();
	EXPECT_FLOAT_EQ(Default->GetProjectileMovementComponent()->InitialSpeed, 20.0f);
	EXPECT_EQ(Default->GetGunComponent()->GetAttachParent(), Default->GetRootComponent());
	EXPECT_EQ(Default->GetGunComponent()->GetAttachSocketName(), FName(TEXT("Pivot")));
}
