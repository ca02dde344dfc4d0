/*
 * Checks how the player handles two guns: switching, the names discovered, where the muzzle flash
 * goes, centring, and that the player's own bullets ignore the player. The fixture logs the
 * activation changes of both guns as text, such as "Primary off", into one shared list, so that
 * the order between the guns can be compared. The tests act through the input device, through
 * calls on the player or by broadcasting a gun's delegate themselves.
 */
#include "CharacterTestWorld.h"
#include "Guns/BulletBase.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"
#include "Guns/GunHolderComponent.h"
#include "Guns/MuzzleFlashLightComponent.h"

class CharacterGunsTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		StartLevel();
		Player = Character();
		for (UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
		{
			const FString Role = Gun == Player->GetGunComponent() ? TEXT("Primary") : TEXT("Secondary");
			// Role is captured by value because the loop's variable is gone by the time the
			// handler runs.
			Gun->OnPrimaryWeaponChanged.AddLambda([this, Role](bool bActive)
			                                      { Activations.Add(Role + (bActive ? TEXT(" on") : TEXT(" off"))); });
		}
	}

	// Gives the gun a name as a generated or picked-up gun would get one.
	static void Rename(UGunComponent* Gun, const TCHAR* Name)
	{
		// The record is filled from the gun itself, so only the name differs when it is loaded
		// back. The test of discovered names relies on this load to reach the player.
		FGunComponentSaveData Record(Gun);
		Record.GunName = Name;
		Gun->LoadSaveData(Record);
	}

	ACharacterTestCharacter* Player = nullptr;
	TArray<FString> Activations;
};

TEST_F(CharacterGunsTest, SwitchesDeactivateTheOldGunFirstAndSoundOnce)
{
	struct FCase
	{
		const TCHAR* Action;
		bool bPrimaryActiveAfter;
		TArray<FString> Activations;
	};
	// One running sequence: each case starts with the gun the last one left active. The first asks
	// for the gun already active and so logs nothing, while the second logs "Primary off" before
	// "Secondary on".
	const FCase Cases[] = {
	    {TEXT("WepSelect1"), true, {}},
	    {TEXT("WepSwitch"), false, {TEXT("Primary off"), TEXT("Secondary on")}},
	    {TEXT("WepSelect2"), false, {}},
	    {TEXT("WepSelect1"), true, {TEXT("Secondary off"), TEXT("Primary on")}},
	    {TEXT("WepSelect2"), false, {TEXT("Primary off"), TEXT("Secondary on")}},
	    {TEXT("WepSwitch"), true, {TEXT("Secondary off"), TEXT("Primary on")}},
	};
	int32 ExpectedSounds = 0;
	for (const FCase& Case : Cases)
	{
		Activations.Reset();
		// Time must move on between cases, so that a GunChangedTime left by an earlier switch lies
		// before TimeBefore. Otherwise a case without a switch would look like one with a switch.
		RunFrames(10);
		const float TimeBefore = GetWorld()->GetTimeSeconds();
		ASSERT_TRUE(Device->TapAction(Case.Action));
		RunFrame();
		const bool bSwitched = !Case.Activations.IsEmpty();
		// The plays are counted from the start of the test, so the expected number adds up, to
		// four after all six cases.
		ExpectedSounds += bSwitched ? 1 : 0;
		EXPECT_EQ(Player->GetGunComponent()->IsPrimaryWeapon(), Case.bPrimaryActiveAfter) << Case.Action;
		EXPECT_NE(Player->GetSecondaryGunComponent()->IsPrimaryWeapon(), Case.bPrimaryActiveAfter) << Case.Action;
		EXPECT_EQ(Activations, Case.Activations) << Case.Action;
		EXPECT_EQ(Player->GetActiveGun(),
		          Case.bPrimaryActiveAfter ? Player->GetGunComponent() : Player->GetSecondaryGunComponent());
		EXPECT_EQ(CountPlays(Player->WeaponSwitchSound.Get()), ExpectedSounds) << Case.Action;
		EXPECT_EQ(Player->GunChangedTime >= TimeBefore, bSwitched) << Case.Action;
	}
}

TEST_F(CharacterGunsTest, DiscoveredNamesGrowByNewNonStarterGunsOnly)
{
	struct FCase
	{
		const TCHAR* GunName;
		bool bSecondaryGun;
		TArray<FString> NamesAfter;
		int32 BroadcastsAfter;
	};
	// The names carry over from case to case. "Blaster" is added once, whichever gun bears it; a
	// name with "Peashooter" at its end or its start is not added; "Scorcher" then brings the
	// second broadcast.
	const FCase Cases[] = {
	    {TEXT("Blaster"), false, {TEXT("Blaster")}, 1},
	    {TEXT("Blaster"), true, {TEXT("Blaster")}, 1},
	    {TEXT("Epic Peashooter"), false, {TEXT("Blaster")}, 1},
	    {TEXT("Peashooter of Doom"), true, {TEXT("Blaster")}, 1},
	    {TEXT("Scorcher"), true, {TEXT("Blaster"), TEXT("Scorcher")}, 2},
	    {TEXT("Scorcher"), false, {TEXT("Blaster"), TEXT("Scorcher")}, 2},
	};
	int32 Broadcasts = 0;
	TArray<FString> LastBroadcast;
	Player->OnDiscoveredGunNamesChanged.AddLambda(
	    [&](const TSet<FString>& Names)
	    {
		    ++Broadcasts;
		    LastBroadcast = Names.Array();
	    });
	for (const FCase& Case : Cases)
	{
		RunFrames(5);
		// The world's time is never negative, so a match below shows that this very rename set the
		// time.
		Player->GunChangedTime = -1.0f;
		Rename(Case.bSecondaryGun ? Player->GetSecondaryGunComponent() : Player->GetGunComponent(), Case.GunName);
		EXPECT_EQ(Player->GetDiscoveredGunNames().Array(), Case.NamesAfter) << Case.GunName;
		EXPECT_EQ(Broadcasts, Case.BroadcastsAfter) << Case.GunName;
		EXPECT_EQ(LastBroadcast, Case.NamesAfter) << Case.GunName;
		// Every change restarts the switch offset, a starter gun's too.
		EXPECT_FLOAT_EQ(Player->GunChangedTime, GetWorld()->GetTimeSeconds()) << Case.GunName;
	}
}

TEST_F(CharacterGunsTest, EachGunsShotFlashesAtThatGun)
{
	// The holders stand apart here, so that the flash shows which gun it was put at.
	Player->GetGunHolder()->SetRelativeLocation(FVector(0.0f, 0.0f, 10.0f));
	Player->GetSecondaryGunHolder()->SetRelativeLocation(FVector(0.0f, 0.0f, -10.0f));
	UMuzzleFlashLightComponent* Flash = Player->GetMuzzleFlashLightComponent();
	for (UGunComponent* Gun : {Player->GetSecondaryGunComponent(), Player->GetGunComponent()})
	{
		// Lets the flash of the shot before burn out, so that the time left after the broadcast
		// belongs to this shot.
		RunFrames(60);
		ASSERT_LE(Flash->GetRemainingFlashTime(), 0.0f);
		// The empty list shows that the flash needs no bullets. The secondary gun goes first
		// although nothing has switched to it, so the flash must follow the gun that fired and not
		// the active one.
		Gun->OnFired.Broadcast({});
		EXPECT_GT(Flash->GetRemainingFlashTime(), 0.0f);
		EXPECT_TRUE(Flash->GetComponentLocation().Equals(Gun->GetSocketLocation(TEXT("MuzzleFlashLight"))));
	}
}

TEST_F(CharacterGunsTest, GunsCentredOrHeldToTheRight)
{
	// The second false checks the way back from centred to the right hand.
	for (const bool bCentered : {false, true, false})
	{
		Player->SetGunsCentered(bCentered);
		EXPECT_EQ(Player->GetGunsSceneEmptyComponent()->GetRelativeLocation(),
		          bCentered ? FVector::ZeroVector : FVector(0.0f, Player->RightHandGunOffset, 0.0f));
	}
}

TEST_F(CharacterGunsTest, PlayersBulletsPassThePlayer)
{
	RunFrames(2);
	TArray<TWeakObjectPtr<ABulletBase>> Fired;
	Player->GetGunComponent()->OnFired.AddLambda([&Fired](TArray<TWeakObjectPtr<ABulletBase>> Bullets)
	                                             { Fired = Bullets; });
	ASSERT_TRUE(Device->TapAction(TEXT("Fire")));
	RunFrame();
	// With an empty list the loop below would pass without checking a bullet.
	ASSERT_FALSE(Fired.IsEmpty());
	for (const TWeakObjectPtr<ABulletBase>& Bullet : Fired)
	{
		ASSERT_TRUE(Bullet.IsValid());
		EXPECT_TRUE(Bullet->IsIgnoredType(ACharacterTestCharacter::StaticClass()));
	}
}
