/*
 * Boots a level with the test character and checks its guns, health, discovered names and score on
 * a fresh run, after a save and reload, after death, and on levels listed as HUD-free. The
 * carried-run tests share one path: StartLevel, change the player, SaveGame(false) on the game
 * instance, ReloadLevel, then ask for the character again, because the earlier pointer belongs to
 * the old world. Gun records are compared as text through Describe, and the order of gun changes
 * through the GunChanges log that the test character fills.
 */
#include "CharacterTestWorld.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"
#include "Guns/GunGenManagerComponent.h"

namespace
{
// What a record says of a gun, in one line, so that two records compare as a whole.
FString Describe(const FGunComponentSaveData& Record)
{
	// Floats are rounded to three decimals, so 1.2001 and 1.2004 both print as 1.200 and count as
	// equal.
	return FString::Printf(
	    TEXT("%s ammo %d/%d of %d/%d, %d shots, %.3f reload, %.3f rate, %.3f spread, x%.3f, "
	         "%d points, %s %s %s %s, bullets %s, modifiers %s"),
	    *Record.GunName, Record.LoadedAmmo, Record.UnloadedAmmo, Record.MaxLoadedAmmo, Record.MaxAmmo,
	    Record.NumProjectiles, Record.ReloadTime, Record.FireRate, Record.AccuracyAngle, Record.DamageMultiplier,
	    Record.PointValue, *Record.SkeletalMesh, *Record.AnimClass, *Record.Material, *Record.SecondaryMaterial,
	    *FString::Join(Record.BulletTypes, TEXT(",")), *FString::Join(Record.ModifierTypes, TEXT(",")));
}
} // namespace

class CharacterStartupTest : public FCharacterTestWorld
{
protected:
	UKRAGGameInstance* GetKRAGGameInstance() const { return GetGameInstance<UKRAGGameInstance>(); }

	// Makes the gun a freshly rolled gun of the floor, not a starter gun.
	void RollGun(UGunComponent* Gun) const
	{
		const auto* GameMode = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
		const FGunArchetype* Archetype = GameMode->GetGunGenManager()->GetRandomUnlockedArchetype();
		// A fatal assertion leaves this helper alone, not the test that called it; here it keeps a
		// null archetype from being dereferenced below.
		ASSERT_NE(Archetype, nullptr);
		Gun->SetGunArchetype(*Archetype, false);
		ASSERT_TRUE(Gun->IsInitialized());
		ASSERT_FALSE(Gun->IsStarterGun());
	}
};

TEST_F(CharacterStartupTest, FreshRunGeneratesTwoStarterGunsTheSecondaryFirst)
{
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	// The log is filled by delegates bound in the character's constructor, so it holds changes
	// made before StartLevel returned. Comparing the whole array also rules out a second change of
	// either gun.
	EXPECT_EQ(Player->GunChanges, (TArray<FString>{"Secondary", "Primary"}));
	for (const UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
	{
		EXPECT_TRUE(Gun->IsInitialized());
		EXPECT_TRUE(Gun->IsStarterGun());
	}
	EXPECT_TRUE(Player->GetGunComponent()->IsPrimaryWeapon());
	EXPECT_FALSE(Player->GetSecondaryGunComponent()->IsPrimaryWeapon());
	EXPECT_FALSE(Player->bGunsRestored);
	EXPECT_EQ(CountPlays(Player->WeaponSwitchSound.Get()), 0);
	EXPECT_TRUE(Player->GetDiscoveredGunNames().IsEmpty());
}

TEST_F(CharacterStartupTest, CarriedRunComesBackWithItsGunsHealthAndNames)
{
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	RollGun(Player->GetGunComponent());
	RollGun(Player->GetSecondaryGunComponent());
	Player->GetGunComponent()->LoadedAmmo = 3;
	Player->SwitchGun();
	Player->GetHealthComponent()->CurrentHealth = 42.5f;
	// Taken as text before the reload: the components go away with the old world, while the
	// strings stay comparable.
	const FString First = Describe(FGunComponentSaveData(Player->GetGunComponent()));
	const FString Second = Describe(FGunComponentSaveData(Player->GetSecondaryGunComponent()));
	const TArray<FString> Names = Player->GetDiscoveredGunNames().Array();
	// With no names at all, the comparison at the end would hold even if nothing had been carried
	// over.
	ASSERT_FALSE(Names.IsEmpty());

	GetKRAGGameInstance()->SaveGame(false);
	// The new player may take the old one's memory, so it is told apart by its weak reference.
	const TWeakObjectPtr<ACharacterTestCharacter> OldPlayer(Player);
	ReloadLevel();

	ACharacterTestCharacter* Restored = Character();
	ASSERT_NE(Restored, nullptr);
	// If the old player were still alive, Character() might have returned it, and the checks below
	// would say nothing about a restore.
	ASSERT_FALSE(OldPlayer.IsValid());
	EXPECT_TRUE(Restored->bGunsRestored);
	// Restored, not generated: each gun changed once, from the record.
	EXPECT_EQ(Restored->GunChanges, (TArray<FString>{"Primary", "Secondary"}));
	EXPECT_EQ(Describe(FGunComponentSaveData(Restored->GetGunComponent())), First);
	EXPECT_EQ(Describe(FGunComponentSaveData(Restored->GetSecondaryGunComponent())), Second);
	EXPECT_TRUE(Restored->GetSecondaryGunComponent()->IsPrimaryWeapon());
	EXPECT_FALSE(Restored->GetGunComponent()->IsPrimaryWeapon());
	// The secondary was drawn when the run was saved, so bringing it back takes one audible
	// switch.
	EXPECT_EQ(CountPlays(Restored->WeaponSwitchSound.Get()), 1);
	EXPECT_FLOAT_EQ(Restored->GetHealthComponent()->CurrentHealth, 42.5f);
	// Compared as arrays, so the order of the names has to survive too.
	EXPECT_EQ(Restored->GetDiscoveredGunNames().Array(), Names);
}

// There is no SwitchGun before the save, so the restore finds the primary already drawn and has
// nothing to switch to.
TEST_F(CharacterStartupTest, CarriedRunWithThePrimaryDrawnPlaysNoSwitch)
{
	StartLevel();
	GetKRAGGameInstance()->SaveGame(false);
	ReloadLevel();
	ACharacterTestCharacter* Restored = Character();
	EXPECT_TRUE(Restored->bGunsRestored);
	EXPECT_TRUE(Restored->GetGunComponent()->IsPrimaryWeapon());
	EXPECT_EQ(CountPlays(Restored->WeaponSwitchSound.Get()), 0);
}

TEST_F(CharacterStartupTest, SaveDataCarriesTheGameInstanceFields)
{
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	RollGun(Player->GetSecondaryGunComponent());
	Player->SwitchGun();
	Player->GetHealthComponent()->CurrentHealth = 12.0f;
	UKRAGGameInstance* GameInstance = GetKRAGGameInstance();
	GameInstance->CarriedScore = 77;
	GameInstance->SaveGame(false);
	EXPECT_EQ(GameInstance->CarriedFirstGun.GunName, Player->GetGunComponent()->GetGunName());
	EXPECT_EQ(GameInstance->CarriedSecondGun.GunName, Player->GetSecondaryGunComponent()->GetGunName());
	// Were the names equal, the two checks above would pass even with the guns swapped.
	EXPECT_NE(GameInstance->CarriedFirstGun.GunName, GameInstance->CarriedSecondGun.GunName);
	EXPECT_FLOAT_EQ(GameInstance->CarriedHealth, 12.0f);
	EXPECT_FALSE(GameInstance->bCarriedFirstGunEquipped);
	EXPECT_EQ(GameInstance->CarriedDiscoveredGunNames.Array(), Player->GetDiscoveredGunNames().Array());
	// Without a HUD the character has no score of its own to write.
	EXPECT_EQ(GameInstance->CarriedScore, 77);

	ReloadLevel();
	EXPECT_EQ(Character()->InitialScore, 77);
}

TEST_F(CharacterStartupTest, DeathForgetsTheRestoreAndStopsNothingItHasNoClassFor)
{
	StartLevel();
	GetKRAGGameInstance()->SaveGame(false);
	ReloadLevel();
	ACharacterTestCharacter* Player = Character();
	// The flag has to be true first, so that the false below is the work of the death.
	ASSERT_TRUE(Player->bGunsRestored);
	Player->GetHealthComponent()->TakeDamage(1000.0f, FDamageEvent(), false);
	EXPECT_TRUE(Player->GetHealthComponent()->bDead);
	EXPECT_FALSE(Player->bGunsRestored);
	// Death stops nothing it has no class for, and neither pauses nor shows anything.
	EXPECT_FALSE(GetWorld()->IsPaused());
	// Nothing but the HUD.
	EXPECT_EQ(CountWidgets(UUserWidget::StaticClass()), CountWidgets(UCharacterTestHud::StaticClass()));
	// A few more frames, so that a pause set by a later tick would show as well.
	RunFrames(3);
	EXPECT_FALSE(GetWorld()->IsPaused());
}

TEST_F(CharacterStartupTest, HudFreeLevelHidesThePrimaryGunYetSetsUpBoth)
{
	struct FCase
	{
		const TCHAR* Map;
		bool bMainMenu;
	};
	// The engine starts once; the loop then changes levels with LoadMap, so the character has to
	// be fetched anew for each one.
	StartLevel();
	for (const FCase& Case : {FCase{TEXT("/Game/Levels/MainMenu"), true}, FCase{TEXT("/Game/Levels/Floor"), false},
	                          FCase{TEXT("/Game/Levels/PlayerTest"), false}})
	{
		ASSERT_TRUE(Engine->LoadMap(Case.Map));
		const ACharacterTestCharacter* Player = Character();
		EXPECT_EQ(Player->IsInMainMenu(), Case.bMainMenu) << Case.Map;
		EXPECT_EQ(Player->GetGunComponent()->IsVisible(), !Case.bMainMenu) << Case.Map;
		EXPECT_TRUE(Player->GetGunComponent()->IsInitialized()) << Case.Map;
		EXPECT_TRUE(Player->GetSecondaryGunComponent()->IsInitialized()) << Case.Map;
	}
}

TEST_F(CharacterStartupTest, HudFreeLevelsCompareWithoutCase)
{
	StartLevel(TEXT("/Game/Levels/MainMenu"));
	ACharacterTestCharacter* Player = Character();
	struct FCase
	{
		const TCHAR* Listed;
		bool bMatches;
	};
	// Letter case is ignored and the object name after the dot may be absent, but the folder
	// counts: /Game/Other/MainMenu does not match /Game/Levels/MainMenu.
	for (const FCase& Case :
	     {FCase{TEXT("/Game/Levels/MainMenu.MainMenu"), true}, FCase{TEXT("/game/levels/MAINMENU.MainMenu"), true},
	      FCase{TEXT("/Game/Levels/MainMenu"), true}, FCase{TEXT("/Game/Levels/Floor.Floor"), false},
	      FCase{TEXT("/Game/Other/MainMenu.MainMenu"), false}})
	{
		// Player and level stay the same while the list is replaced, so IsInMainMenu has to work
		// from the current list and not from an answer kept since play start.
		Player->HudDisableLevels = {TSoftObjectPtr<UWorld>(FSoftObjectPath(Case.Listed))};
		EXPECT_EQ(Player->IsInMainMenu(), Case.bMatches) << Case.Listed;
	}
}
