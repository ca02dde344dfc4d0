/*
 * Drives one gun through fire and reload presses and checks how rounds move between its clip
 * (LoadedAmmo) and its reserve (UnloadedAmmo). Each test starts from the gun that SetUp spawns,
 * writes its fields directly, steps the world's time and reads back the counts, the reload timer
 * and the recorded shots. The table tests run their rows one after another on the same gun, so a
 * row has to set the state it depends on.
 */
#include "GunTestWorld.h"

#include "Guns/BP_HandSetGun.h"
#include "Guns/GunComponent.h"
#include "TimerManager.h"

namespace
{
// A reload moves the smaller of the clip's gap and the reserve: with 4 loaded, a reserve of 1
// gives 5 and 0, while a reserve of 10 gives only 2, for 6 and 8.
struct FReloadCase
{
	const char* Name;
	// -1 means infinite ammunition; the reserve is then not drawn on.
	int32 MaxAmmo;
	int32 LoadedAmmo;
	int32 UnloadedAmmo;
	float ReloadTime;
	int32 ExpectedLoaded;
	int32 ExpectedUnloaded;
};

// A clip of 6 throughout.
const FReloadCase ReloadCases[] = {
    {"a short reserve gives what it has", 30, 4, 1, 1.0f, 5, 0},
    {"a large reserve fills the clip", 30, 4, 10, 1.0f, 6, 8},
    {"an empty clip takes a whole clip", 30, 0, 24, 1.0f, 6, 18},
    {"infinite ammunition fills the clip and keeps the reserve", -1, 4, -1, 1.0f, 6, -1},
    {"no reload time reloads at once", 30, 4, 10, 0.0f, 6, 8},
    {"a negative reload time reloads at once", 30, 4, 10, -1.0f, 6, 8},
};

struct FRefusalCase
{
	const char* Name;
	int32 LoadedAmmo;
	int32 UnloadedAmmo;
	bool bActive;
};

// Each row breaks one condition and meets the other two, so a refusal can have only that cause.
const FRefusalCase RefusalCases[] = {
    {"a full clip", 6, 10, true},
    {"an empty reserve", 2, 0, true},
    {"an inactive gun", 2, 10, false},
};
} // namespace

class GunAmmoTest : public GunTestWorld
{
protected:
	void SetUp() override
	{
		GunTestWorld::SetUp();
		Gun = Spawn<ABP_HandSetGun>()->GetGun();
		RecordShots(Gun);
		Gun->OnGunChanged.AddLambda([this](TWeakObjectPtr<UGunComponent>) { ++NumGunChanges; });
	}

	float GetReloadRemaining() const { return World->GetTimerManager().GetTimerRemaining(Gun->ReloadTimerHandle); }
	// Relies on the remaining time not being positive when no reload timer runs.
	bool IsReloading() const { return GetReloadRemaining() > 0.0f; }

	UGunComponent* Gun = nullptr;
	int32 NumGunChanges = 0;
};

TEST_F(GunAmmoTest, ReloadMovesAmmunitionFromTheReserveIntoTheClip)
{
	for (const FReloadCase& Case : ReloadCases)
	{
		SCOPED_TRACE(Case.Name);
		Gun->MaxAmmo = Case.MaxAmmo;
		Gun->LoadedAmmo = Case.LoadedAmmo;
		Gun->UnloadedAmmo = Case.UnloadedAmmo;
		Gun->ReloadTime = Case.ReloadTime;

		PressReload(Gun);

		// Rounds move when the timer ends, not at the press. The extra 0.1 s keeps frame rounding
		// from stopping short of the end.
		if (Case.ReloadTime > 0.0f)
		{
			EXPECT_TRUE(IsReloading());
			EXPECT_EQ(Gun->LoadedAmmo, Case.LoadedAmmo);
			StepSeconds(Case.ReloadTime + 0.1f);
		}
		EXPECT_FALSE(IsReloading());
		EXPECT_EQ(Gun->LoadedAmmo, Case.ExpectedLoaded);
		EXPECT_EQ(Gun->UnloadedAmmo, Case.ExpectedUnloaded);
	}
}

TEST_F(GunAmmoTest, ReloadIsRefusedWithoutNeedReserveOrTheActiveFlag)
{
	for (const FRefusalCase& Case : RefusalCases)
	{
		SCOPED_TRACE(Case.Name);
		Gun->LoadedAmmo = Case.LoadedAmmo;
		Gun->UnloadedAmmo = Case.UnloadedAmmo;
		Gun->SetIsPrimaryWeapon(Case.bActive);

		PressReload(Gun);

		EXPECT_FALSE(IsReloading());
		// Waits out a whole reload, so that one started in spite of the refusal would show in the
		// counts.
		StepSeconds(Gun->ReloadTime + 0.1f);
		EXPECT_EQ(Gun->LoadedAmmo, Case.LoadedAmmo);
		EXPECT_EQ(Gun->UnloadedAmmo, Case.UnloadedAmmo);
	}
}

TEST_F(GunAmmoTest, ARunningReloadIsNeitherRestartedNorFiredThrough)
{
	Gun->LoadedAmmo = 2;
	PressReload(Gun);
	StepSeconds(0.5f);

	PressReload(Gun);
	PressFire(Gun);

	// About 0.5 s of the 1 s reload is left; a restart would have put it back near 1 s. It would
	// also still be running after the next 0.6 s, with 2 rounds loaded.
	EXPECT_LT(GetReloadRemaining(), 0.6f);
	EXPECT_TRUE(Shots.IsEmpty());
	EXPECT_EQ(Gun->LoadedAmmo, 2);
	StepSeconds(0.6f);
	EXPECT_EQ(Gun->LoadedAmmo, 6);
	PressFire(Gun);
	EXPECT_EQ(Shots.Num(), 1);
}

TEST_F(GunAmmoTest, LastShotWithAReserveStartsTheReloadAfterTheInterval)
{
	Gun->LoadedAmmo = 1;
	PressFire(Gun);
	EXPECT_EQ(Gun->LoadedAmmo, 0);
	EXPECT_FALSE(IsReloading());

	// The shot's interval is 0.5 s, so the reload starts just before this step ends and is over by
	// 1.5 s. It takes 6 of the 24 in reserve.
	StepSeconds(0.55f);

	EXPECT_TRUE(IsReloading());
	StepSeconds(1.0f);
	EXPECT_EQ(Gun->LoadedAmmo, 6);
	EXPECT_EQ(Gun->UnloadedAmmo, 18);
}

TEST_F(GunAmmoTest, LastShotWithoutARateReloadsAtTheNextPress)
{
	// Without a rate no interval follows the shot, so nothing starts the reload until the next
	// press finds the clip empty.
	Gun->FireRate = 0.0f;
	Gun->LoadedAmmo = 1;
	PressFire(Gun);
	StepSeconds(1.0f);
	EXPECT_FALSE(IsReloading());

	PressFire(Gun);

	EXPECT_EQ(Shots.Num(), 1);
	EXPECT_TRUE(IsReloading());
}

TEST_F(GunAmmoTest, AutomaticGunReloadsWhileHeldAndFiresOnAtOnce)
{
	Gun->bAutomatic = true;
	Gun->FireRate = 10.0f;
	Gun->LoadedAmmo = 2;
	HoldFire(Gun);
	StepSeconds(0.25f);
	EXPECT_EQ(Gun->LoadedAmmo, 0);
	EXPECT_TRUE(IsReloading());
	const int32 ShotsBeforeReload = Shots.Num();

	StepSeconds(1.0f);

	// Shots at 0 and 0.1 s, the reload from 0.2 s to 1.2 s, one shot as it ends; the next would come at 1.3 s.
	EXPECT_EQ(ShotsBeforeReload, 2);
	EXPECT_EQ(Shots.Num(), 3);
	EXPECT_EQ(Gun->LoadedAmmo, 5);
	EXPECT_EQ(Gun->UnloadedAmmo, 18);
	ReleaseFire(Gun);
}

TEST_F(GunAmmoTest, EmptyGunWithoutAUsableReserveStaysEmptyWithoutAGenerator)
{
	const struct
	{
		const char* Name;
		int32 MaxLoadedAmmo;
		int32 UnloadedAmmo;
	} Cases[] = {{"no reserve", 6, 0}, {"no clip to fill", 0, 10}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Shots add up across rows, so they are cleared here; NumGunChanges is not, and has to
		// stay zero over both.
		Shots.Reset();
		Gun->MaxLoadedAmmo = Case.MaxLoadedAmmo;
		Gun->UnloadedAmmo = Case.UnloadedAmmo;
		Gun->LoadedAmmo = 1;
		PressFire(Gun);
		StepSeconds(1.0f);

		PressFire(Gun);
		StepSeconds(2.0f);

		EXPECT_EQ(Shots.Num(), 1);
		EXPECT_FALSE(IsReloading());
		EXPECT_EQ(Gun->LoadedAmmo, 0);
		EXPECT_EQ(Gun->UnloadedAmmo, Case.UnloadedAmmo);
		EXPECT_EQ(NumGunChanges, 0);
	}
}

TEST_F(GunAmmoTest, OnlyTheActiveGunFires)
{
	Gun->SetIsPrimaryWeapon(false);
	PressFire(Gun);
	EXPECT_TRUE(Shots.IsEmpty());
	EXPECT_EQ(Gun->LoadedAmmo, 6);

	Gun->SetIsPrimaryWeapon(true);
	PressFire(Gun);
	EXPECT_EQ(Shots.Num(), 1);
	EXPECT_EQ(Gun->LoadedAmmo, 5);
}

TEST_F(GunAmmoTest, AnimationHearsOfEveryShotAndEveryReloadAsItStarts)
{
	Gun->SetAnimInstanceClass(UGunTestAnimInstance::StaticClass());
	UGunTestAnimInstance* Animation = Cast<UGunTestAnimInstance>(Gun->GetAnimInstance());
	ASSERT_TRUE(Animation);
	Gun->LoadedAmmo = 1;

	PressFire(Gun);
	StepSeconds(2.0f);
	// A count below 6 makes the reload necessary and lets the animation's reading tell before (3)
	// from after (6).
	Gun->LoadedAmmo = 3;
	Gun->ReloadTime = 0.0f;
	PressReload(Gun);

	EXPECT_EQ(Animation->Calls, (TArray<FString>{TEXT("Fire 0.50"), TEXT("Reload 1.00"), TEXT("Reload 0.00")}));
	EXPECT_EQ(Animation->LoadedAmmoAtReload, 3) << "the reload is announced before it fills the clip";
	EXPECT_EQ(Gun->LoadedAmmo, 6);
}
