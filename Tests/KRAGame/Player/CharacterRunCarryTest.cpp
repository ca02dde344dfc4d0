#include "CharacterTestWorld.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Guns/GunComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifier.h"

// Doubles the damage and adds a shot a second while applied: a modifier that would grow the gun if it were applied
// again on top of its own effect.
class UCharacterRunGrowingModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UCharacterRunGrowingModifier, UGunModifier)

public:
	void Apply(UGunComponent* Gun) override
	{
		Gun->DamageMultiplier *= 2.0f;
		Gun->FireRate += 1.0f;
	}
	void Reset(UGunComponent* Gun) override
	{
		Gun->DamageMultiplier *= 0.5f;
		Gun->FireRate -= 1.0f;
	}
};

IMPLEMENT_CLASS(UCharacterRunGrowingModifier, "/Script/KRAGameTests")

namespace
{
// What the player sees of a gun and what it was generated with.
struct FGunSnapshot
{
	explicit FGunSnapshot(const UGunComponent& Gun)
	    : Name(Gun.GetGunName()), BaseStats(Gun.GetBaseStats()), DamageMultiplier(Gun.DamageMultiplier),
	      FireRate(Gun.FireRate), LoadedAmmo(Gun.LoadedAmmo), UnloadedAmmo(Gun.UnloadedAmmo),
	      ModifierClasses(Gun.GetModifierClasses()), NumModifiers(Gun.GetModifiers().Num())
	{
	}
	bool operator==(const FGunSnapshot& Other) const = default;

	FString Name;
	FGunStats BaseStats;
	float DamageMultiplier;
	float FireRate;
	int32 LoadedAmmo;
	int32 UnloadedAmmo;
	TArray<TSubclassOf<UGunModifier>> ModifierClasses;
	int32 NumModifiers;
};
} // namespace

// The player's two guns carried by the run through floor changes and a save-and-quit, stat for stat.
class CharacterRunCarryTest : public FCharacterTestWorld
{
protected:
	UKRAGGameInstance* GetKRAGGameInstance() const { return GetGameInstance<UKRAGGameInstance>(); }

	// The program ends and starts again; only the save file on disk is left of the run.
	void QuitAndContinue()
	{
		Device.reset();
		Engine->Shutdown();
		Engine->MarkPendingKill();
		GEngine = nullptr;
		CollectGarbage();
		StartLevel();
		GetKRAGGameInstance()->TakeNextLoadFromFile();
		ReloadLevel();
	}

	void ExpectGuns(const FGunSnapshot& First, const FGunSnapshot& Second, const TCHAR* When) const
	{
		const ACharacterTestCharacter* Player = Character();
		ASSERT_NE(Player, nullptr) << When;
		EXPECT_TRUE(Player->bGunsRestored) << When;
		EXPECT_TRUE(FGunSnapshot(*Player->GetGunComponent()) == First) << When;
		EXPECT_TRUE(FGunSnapshot(*Player->GetSecondaryGunComponent()) == Second) << When;
		EXPECT_TRUE(Player->GetSecondaryGunComponent()->IsPrimaryWeapon()) << When;
	}
};

TEST_F(CharacterRunCarryTest, AModifiedGunKeepsItsGeneratedStatsOverThreeFloorsAndASaveAndQuit)
{
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	const auto* GameMode = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
	for (UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
	{
		const FGunArchetype* Archetype = GameMode->GetGunGenManager()->GetRandomUnlockedArchetype();
		ASSERT_NE(Archetype, nullptr);
		Gun->SetGunArchetype(*Archetype, false);
	}
	UGunComponent* Modified = Player->GetGunComponent();
	const FGunStats Generated = Modified->GetBaseStats();
	Modified->RestoreStatsAndModifiers(Generated, 2, 7, {UCharacterRunGrowingModifier::StaticClass()});
	ASSERT_EQ(Modified->GetModifiers().Num(), 1);
	ASSERT_GT(Modified->DamageMultiplier, 0.0f);
	Player->SwitchGun();
	const FGunSnapshot First(*Modified);
	const FGunSnapshot Second(*Player->GetSecondaryGunComponent());
	EXPECT_EQ(First.BaseStats, Generated);

	for (const TCHAR* Floor : {TEXT("first floor change"), TEXT("second floor change"), TEXT("third floor change")})
	{
		GetKRAGGameInstance()->SaveGame(false);
		ReloadLevel();
		ExpectGuns(First, Second, Floor);
	}
	ASSERT_TRUE(GetKRAGGameInstance()->SaveGame(true));
	QuitAndContinue();
	ExpectGuns(First, Second, TEXT("after the save-and-quit"));
	EXPECT_FLOAT_EQ(Character()->GetGunComponent()->DamageMultiplier, 2.0f * Generated.DamageMultiplier);
}
