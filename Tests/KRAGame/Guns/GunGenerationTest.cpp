/*
 * Checks what SetGunArchetype makes of an archetype: the random draws, stats, modifiers, bullets,
 * looks and name, then the rarity shown for the result. Tests seed the generation stream or
 * replace content first, generate through the gun, and read its public state. One test replays the
 * draws on a copy of the stream, and so depends on their exact order. The rarity tests instead
 * write GunPoints by hand and broadcast a change, because the gun caches its rarity. NumGunChanges
 * counts those broadcasts, which shows whether a generation was announced once or not at all.
 */
#include "Animation/AnimInstance.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomPropertyUtils.h"
#include "GameFramework/DamageType.h"
#include "GunGenTestWorld.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunAnimInstance.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunComponent.h"
#include "Guns/GunDisplayData.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifierDataAsset.h"
#include "Guns/GunNamingSchemeDataAsset.h"
#include "KRAGame.h"

namespace
{
// Turns one draw into an index. The fraction is at least 0 and below 1, so with a Count of 4 a
// draw of 0.74 gives 2.96 and index 2. Count must be above zero for the index to be usable.
int32 DrawIndex(FRandomStream& Stream, int32 Count)
{
	return FMath::TruncToInt(Stream.GetFraction() * static_cast<float>(Count));
}

// An empty class gives an empty string, so a comparison fails with a message where a null pointer
// would stop the run.
FString ClassNameOf(const TSubclassOf<UGunModifier>& Class)
{
	return Class ? Class->GetName() : FString();
}
} // namespace

class GunGenerationTest : public GunGenTestWorld
{
protected:
	void SetUp() override
	{
		GunGenTestWorld::SetUp();
		Gun = SpawnGun();
		// Bound after the gun has spawned, so only changes made from here on are counted.
		Gun->OnGunChanged.AddLambda([this](TWeakObjectPtr<UGunComponent>) { ++NumGunChanges; });
	}

	const FGunArchetype& GetArchetype(int32 Index) const
	{
		return GetGunGen()->GunArchetypesAsset->GunArchetypes[Index];
	}

	// An archetype that gives no word but its name: no modifiers, a bullet without a word and no adjectives.
	FGunArchetype UsePlainArchetype(const TCHAR* Name)
	{
		UseBullets({AGunGenPricedBullet::StaticClass()});
		GetGunGen()->GunNamingSchemeDataAsset = nullptr;
		// Copied by value, because GetArchetype returns a reference into the content asset and the
		// changes below must not reach it.
		FGunArchetype Archetype = GetArchetype(0);
		Archetype.ArchetypeName = Name;
		Archetype.ForceModifierSettings = EForceModifierSettings::ForceModifierFalse;
		return Archetype;
	}

	UGunComponent* Gun = nullptr;
	int32 NumGunChanges = 0;
};

// Seed 11 on the first floor draws one modifier for a pistol; every draw of the generation is replayed on a copy.
TEST_F(GunGenerationTest, GenerationPinsEveryDrawStatAndTheName)
{
	const FGunArchetype& Pistol = GetArchetype(0);
	const UDifficultyDataAsset* Difficulty = GetDifficultyData();
	const UGunGenManagerComponent* GunGen = GetGunGen();
	const TArray<TSubclassOf<UGunModifier>>& Candidates = GunGen->GunModifierDataAsset->GunModifierClasses;
	const TArray<TSubclassOf<ABulletBase>>& Bullets = GunGen->BulletTypesAsset->BulletTypes;
	const UGunDisplayData& Display = *Pistol.GunDisplayData;
	ASSERT_EQ(GetDifficulty()->GetCurrentFloor(), 0);

	FRandomStream& Stream = SeedGunGeneration(11);
	// Copied before the gun is generated, so both streams start from one seed. The lines below
	// must draw in the generator's order: points, chance, whether and which modifier, whether a
	// second, bullet, stats, material. One draw too many or in the wrong place shifts everything
	// after it.
	FRandomStream Expected = Stream;
	const FDeviatedIntCurve& PointsCurve = Difficulty->GunGenPointsCurve;
	// The curve supplies the centre and the deviation is drawn on the copy, which leaves the real
	// stream untouched.
	const int32 Points =
	    PointsCurve.Resolve(0, false, NAME_None) + Expected.RandRange(-PointsCurve.Deviation, PointsCurve.Deviation);
	const FDeviatedFloatCurve& ChanceCurve = Difficulty->GunGenModifierChanceCurve;
	const float ChanceCentre = ChanceCurve.Curve.Eval(0.0f);
	const float Chance =
	    Expected.FRandRange(ChanceCentre - ChanceCurve.Deviation, ChanceCentre + ChanceCurve.Deviation);
	// This assertion takes a draw of its own, as does the one for the second modifier. Removing
	// either would put the rest of the replay out of step.
	ASSERT_LT(Expected.GetFraction(), Chance) << "a first modifier is drawn";
	const TSubclassOf<UGunModifier> Modifier = Candidates[DrawIndex(Expected, Candidates.Num())];
	// The chance shrinks by the decay factor after a modifier is taken, and the first draw that
	// misses it ends the picking.
	ASSERT_GE(Expected.GetFraction(), Chance * GunGen->GunModifierChanceDecay) << "and no second";
	const TSubclassOf<ABulletBase> Bullet = Bullets[DrawIndex(Expected, Bullets.Num())];
	const int32 Spend = Points + 5 - Modifier.GetDefaultObject()->PointValue - Bullet.GetDefaultObject()->PointValue;
	ASSERT_GE(Spend, 0) << "modifier and bullet fit the budget";
	int32 StatPoints[FGunArchetype::NumStats] = {};
	// Both stat loops run one step more than their number, and the two extras cancel out. With 11
	// points and no costs, Spend is 16: 17 steps up against 6 down leave a net 11, which is the
	// points less the costs. A stat may end below zero.
	for (int32 Step = 0; Step < 6; ++Step)
	{
		--StatPoints[FMath::TruncToInt(static_cast<double>(Expected.GetFraction()) * 7.0)];
	}
	for (int32 Step = 0; Step <= Spend; ++Step)
	{
		// A fraction of 0.5 gives 3.5 and so stat 3, the reload time. The product is taken in
		// double here, while DrawIndex multiplies in float.
		++StatPoints[FMath::TruncToInt(static_cast<double>(Expected.GetFraction()) * 7.0)];
	}
	UMaterialInterface* Primary = Display.PrimaryMaterials[DrawIndex(Expected, Display.PrimaryMaterials.Num())];

	Gun->SetGunArchetype(Pistol, false);

	// Each draw moves the seed on, so equal seeds mean that the generator drew as often as the
	// replay did. The checks below tie the draws to their uses.
	EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed()) << "the number and order of draws";
	EXPECT_EQ(Gun->GunPoints, Points);
	EXPECT_EQ(Gun->MaxAmmo, URandomPropertyUtils::ResolveRandomPropertyInt(Pistol.MaxAmmo, StatPoints[0]));
	EXPECT_EQ(Gun->UnloadedAmmo, Gun->MaxAmmo);
	EXPECT_EQ(Gun->MaxLoadedAmmo, URandomPropertyUtils::ResolveRandomPropertyInt(Pistol.MaxLoadedAmmo, StatPoints[1]));
	EXPECT_EQ(Gun->LoadedAmmo, Gun->MaxLoadedAmmo);
	EXPECT_EQ(Gun->NumProjectiles,
	          URandomPropertyUtils::ResolveRandomPropertyInt(Pistol.NumProjectiles, StatPoints[2]));
	EXPECT_FLOAT_EQ(Gun->ReloadTime,
	                URandomPropertyUtils::ResolveRandomPropertyFloat(Pistol.ReloadTime, StatPoints[3]));
	EXPECT_FLOAT_EQ(Gun->FireRate, URandomPropertyUtils::ResolveRandomPropertyFloat(Pistol.FireRate, StatPoints[4]));
	EXPECT_FLOAT_EQ(Gun->AccuracyAngle,
	                URandomPropertyUtils::ResolveRandomPropertyFloat(Pistol.AccuracyAngle, StatPoints[5]));
	// Read after the modifier has been applied, so this holds only while the modifier that seed 11
	// draws leaves the damage multiplier alone.
	EXPECT_FLOAT_EQ(Gun->DamageMultiplier,
	                URandomPropertyUtils::ResolveRandomPropertyFloat(Pistol.DamageMultiplier, StatPoints[6]));
	EXPECT_TRUE(Gun->IsInitialized());

	EXPECT_EQ(Gun->BulletTypes, TArray<TSubclassOf<ABulletBase>>{Bullet});
	EXPECT_EQ(Gun->GetModifierClasses(), TArray<TSubclassOf<UGunModifier>>{Modifier});
	ASSERT_EQ(Gun->GetModifiers().Num(), 1);
	EXPECT_EQ(Gun->GetModifiers()[0]->GetClass(), Modifier.Get());
	// The gun is the outer of its modifier objects: it has instances of its own and does not share
	// the class's default object.
	EXPECT_EQ(Gun->GetModifiers()[0]->GetOuter(), Gun);

	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), Display.GunBaseMesh.Get());
	EXPECT_EQ(Gun->AnimClass.Get(), Display.AnimClass.Get());
	EXPECT_EQ(Gun->UIPreview, Display.UIPreview);
	EXPECT_EQ(Gun->PrimaryMaterial.Get(), Primary);
	EXPECT_EQ(Gun->GetMaterial(Gun->GetMaterialIndex(TEXT("mat_gun"))), Primary);
	EXPECT_EQ(Gun->SecondaryMaterial.Get(), Display.ElementalMaterial.Get());
	EXPECT_EQ(Gun->GetMaterial(Gun->GetMaterialIndex(TEXT("mat_element"))), Display.ElementalMaterial.Get());
	EXPECT_FALSE(Gun->bAutomatic);

	const UGunNamingSchemeDataAsset& Naming = *GunGen->GunNamingSchemeDataAsset;
	FString ExpectedName;
	// Words follow the order of the stats, then come bullet, modifier and archetype. A stat
	// without an adjective must add no space either.
	for (int32 Stat = 0; Stat < FGunArchetype::NumStats; ++Stat)
	{
		const FString& Adjective =
		    UGunNamingSchemeDataAsset::GetNameAdjective(Naming.GetNamingData(Stat), StatPoints[Stat]);
		if (!Adjective.IsEmpty())
		{
			ExpectedName += Adjective + TEXT(" ");
		}
	}
	ExpectedName += Bullet.GetDefaultObject()->GunNameAdditive.ToString() + TEXT(" ") +
	                Modifier.GetDefaultObject()->ModifierName.ToString() + TEXT(" Pistol");
	EXPECT_TRUE(Gun->GetGunName().Equals(ExpectedName, ESearchCase::CaseSensitive)) << *Gun->GetGunName();
	EXPECT_EQ(NumGunChanges, 1);
}

// The same seed, written out: what the project's content gives on every machine and build.
TEST_F(GunGenerationTest, SeedElevenOnTheFirstFloorIsALuckyPistol)
{
	// The replay test works out its expectations from the same content and helpers as the
	// generator, so a change in those moves both sides together. The literals here stay put and
	// show it.
	SeedGunGeneration(11);
	Gun->SetGunArchetype(GetArchetype(0), false);

	EXPECT_TRUE(Gun->GetGunName().Equals(TEXT("Extended Plain Lucky Pistol"), ESearchCase::CaseSensitive))
	    << *Gun->GetGunName();
	EXPECT_EQ(Gun->GunPoints, 11);
	EXPECT_EQ(Gun->MaxAmmo, 40);
	EXPECT_EQ(Gun->MaxLoadedAmmo, 11);
	EXPECT_EQ(Gun->NumProjectiles, 1);
	EXPECT_FLOAT_EQ(Gun->ReloadTime, 1.15f);
	EXPECT_FLOAT_EQ(Gun->FireRate, 3.25f);
	EXPECT_FLOAT_EQ(Gun->AccuracyAngle, 2.8f);
	EXPECT_FLOAT_EQ(Gun->DamageMultiplier, 1.1f);
	ASSERT_EQ(Gun->GetModifierClasses().Num(), 1);
	EXPECT_EQ(ClassNameOf(Gun->GetModifierClasses()[0]), FString(TEXT("BP_LuckyModifier_C")));
	ASSERT_EQ(Gun->BulletTypes.Num(), 1);
	EXPECT_EQ(Gun->BulletTypes[0]->GetName(), FString(TEXT("BP_PlainBullet_C")));
}

TEST_F(GunGenerationTest, ModifiersAreNamedInOrderOfTheirNamesWithoutTheFirstLetter)
{
	// A fraction is below 1, so a chance this large still passes after several rounds of decay.
	// The number of modifiers is then not left to luck.
	UseFlatDifficulty(10, 0, 1.0e9f);
	for (const int32 Seed : {1, 2, 3, 4, 5, 6})
	{
		SeedGunGeneration(Seed);
		Gun->SetGunArchetype(GetArchetype(0), false);
		const TArray<TSubclassOf<UGunModifier>>& Classes = Gun->GetModifierClasses();
		ASSERT_EQ(Classes.Num(), 3);
		// "Fortunate" comes after "Heavy", as "ortunate" comes after "eavy".
		const FString Third = ClassNameOf(Classes[2]);
		EXPECT_EQ(ClassNameOf(Classes[0]), FString(TEXT("BP_HastyModifier_C")));
		EXPECT_EQ(ClassNameOf(Classes[1]), FString(TEXT("BP_HeavyModifier_C")));
		EXPECT_TRUE(Third == TEXT("BP_LuckyModifier_C") || Third == TEXT("BP_FortunateModifier_C")) << *Third;
		// The two lists run in parallel here because no drawn entry is empty.
		for (int32 Index = 0; Index < Classes.Num(); ++Index)
		{
			EXPECT_EQ(Gun->GetModifiers()[Index]->GetClass(), Classes[Index].Get());
		}
		const FString Words =
		    FString(TEXT("Hasty Heavy ")) + Classes[2].GetDefaultObject()->ModifierName.ToString() + TEXT(" Pistol");
		// Only the end is compared, since the adjectives and the bullet in front change with the
		// seed.
		EXPECT_TRUE(Gun->GetGunName().EndsWith(Words, ESearchCase::CaseSensitive)) << *Gun->GetGunName();
	}
}

TEST_F(GunGenerationTest, ModifierNamesSortWhateverTheirCase)
{
	UseFlatDifficulty(10, 0, 1.0e9f);
	// Listed in the opposite order to the expected one, so keeping the list order would fail.
	UseModifiers({UGunGenBananaModifier::StaticClass(), UGunGenAppleModifier::StaticClass()});
	for (const int32 Seed : {1, 2, 3, 4})
	{
		SCOPED_TRACE(Seed);
		SeedGunGeneration(Seed);
		Gun->SetGunArchetype(GetArchetype(0), false);
		// The extra parentheses keep the macro from reading the comma between the braces as the
		// start of another argument.
		EXPECT_EQ(Gun->GetModifierClasses(), (TArray<TSubclassOf<UGunModifier>>{UGunGenAppleModifier::StaticClass(),
		                                                                        UGunGenBananaModifier::StaticClass()}));
		EXPECT_TRUE(Gun->GetGunName().EndsWith(TEXT(" Xapple YBanana Pistol"), ESearchCase::CaseSensitive))
		    << *Gun->GetGunName();
	}
}

TEST_F(GunGenerationTest, GunWithoutAnyWordIsStandardIssue)
{
	Gun->SetGunArchetype(UsePlainArchetype(TEXT("Pistol")), false);
	// These two words stand in when there is no adjective, bullet word or modifier to put before
	// the archetype's name.
	EXPECT_TRUE(Gun->GetGunName().Equals(TEXT("Standard Issue Pistol"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Gun->GetModifierClasses().IsEmpty());
}

TEST_F(GunGenerationTest, MissingContentLeavesTheGunUngeneratedOrUnmodified)
{
	// Without difficulty data the generation stops before it names the gun or announces a change.
	GetDifficulty()->SetDifficultyDataAsset(nullptr);
	Gun->SetGunArchetype(GetArchetype(0), false);
	EXPECT_FALSE(Gun->IsInitialized());
	EXPECT_TRUE(Gun->GetGunName().IsEmpty());
	EXPECT_EQ(NumGunChanges, 0);

	UseFlatDifficulty(10, 0, 1.0e9f);
	GetGunGen()->GunModifierDataAsset = nullptr;
	Gun->SetGunArchetype(GetArchetype(0), false);
	EXPECT_TRUE(Gun->IsInitialized());
	EXPECT_TRUE(Gun->GetModifierClasses().IsEmpty());
	EXPECT_EQ(NumGunChanges, 1);

	// Created without a world, so there is no game mode to ask for a generator.
	UGunComponent* Loose = NewObject<UGunComponent>();
	Loose->SetGunArchetype(GetArchetype(0), false);
	EXPECT_FALSE(Loose->IsInitialized()) << "outside a world of the game's game mode";
	Loose->MarkPendingKill();
}

TEST_F(GunGenerationTest, DrawnEmptyEntriesAreKeptFirstAndMakeNeitherModifierNorWord)
{
	UseFlatDifficulty(10, 0, 1.0e9f);
	UseModifiers({nullptr, UGunGenGoldenModifier::StaticClass()});
	UGunComponent* Copy = SpawnGun();
	for (const int32 Seed : {1, 2, 3, 4})
	{
		SCOPED_TRACE(Seed);
		SeedGunGeneration(Seed);
		Gun->SetGunArchetype(GetArchetype(0), false);

		// The empty entry is drawn on every pass once the golden modifier is taken, and its empty key sorts first.
		const TArray<TSubclassOf<UGunModifier>>& Classes = Gun->GetModifierClasses();
		// How many empty entries are drawn depends on how long the chance lasts, so only a minimum
		// is fixed.
		ASSERT_GE(Classes.Num(), 2);
		EXPECT_EQ(Classes.Last().Get(), UGunGenGoldenModifier::StaticClass());
		for (int32 Index = 0; Index + 1 < Classes.Num(); ++Index)
		{
			EXPECT_FALSE(Classes[Index]) << Index;
		}
		// Empty classes get no object, so an index into the classes does not fit the list of
		// modifiers here.
		ASSERT_EQ(Gun->GetModifiers().Num(), 1);
		EXPECT_EQ(Gun->GetModifiers()[0]->GetClass(), UGunGenGoldenModifier::StaticClass());
		const FString& Name = Gun->GetGunName();
		EXPECT_TRUE(Name.EndsWith(TEXT(" Golden Pistol"), ESearchCase::CaseSensitive)) << *Name;
		// The first and the last match are at the same place, so the word occurs once.
		EXPECT_EQ(Name.Find(TEXT("Golden")), Name.Find(TEXT("Golden"), ESearchCase::CaseSensitive, ESearchDir::FromEnd))
		    << *Name;

		// The same copy is overwritten for each seed, so a count of one also shows that earlier
		// modifiers do not pile up.
		Copy->CopyGunFrom(Gun);
		EXPECT_EQ(Copy->GetModifierClasses(), Classes);
		EXPECT_EQ(Copy->GetModifiers().Num(), 1);
	}
}

TEST_F(GunGenerationTest, GunWithOnlyEmptyModifierEntriesIsNotStandardIssue)
{
	FGunArchetype Archetype = UsePlainArchetype(TEXT("Pistol"));
	Archetype.ForceModifierSettings = EForceModifierSettings::ForceModifierTrue;
	UseModifiers({nullptr});
	GetGunGen()->GunModifierChanceDecay = 1.0f;
	Gun->SetGunArchetype(Archetype, false);
	EXPECT_EQ(Gun->GetModifierClasses(), TArray<TSubclassOf<UGunModifier>>{nullptr});
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	// The empty entry still counts as a modifier, which rules out "Standard Issue", yet it has no
	// word to add.
	EXPECT_TRUE(Gun->GetGunName().Equals(TEXT("Pistol"), ESearchCase::CaseSensitive)) << *Gun->GetGunName();
}

TEST_F(GunGenerationTest, SetupSwitchOffDrawsAndNamesButLeavesTheGunAlone)
{
	UseModifiers({UGunGenGoldenModifier::StaticClass()});
	FGunArchetype Archetype = GetArchetype(0);
	Archetype.ForceModifierSettings = EForceModifierSettings::ForceModifierTrue;
	KRAGame::bGunSetupEnabled = false;
	FRandomStream& Stream = SeedGunGeneration(8);
	// Kept from before the first generation so that the second can start from the same seed.
	FRandomStream WithSetup = Stream;
	Gun->SetGunArchetype(Archetype, false);
	const int32 SeedWithoutSetup = Stream.GetCurrentSeed();

	EXPECT_FALSE(Gun->IsInitialized());
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Gun->PrimaryMaterial.Get(), nullptr);
	EXPECT_TRUE(Gun->GetGunName().Contains(TEXT("Golden Pistol"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Gun->GetModifiers().Num(), 1);
	EXPECT_EQ(UGunGenGoldenModifier::NumApplied, 0);
	Gun->ClearModifiers();
	// Nothing was applied, so nothing may be reset: a lone Reset would halve a multiplier that was
	// never doubled.
	EXPECT_EQ(UGunGenGoldenModifier::NumReset, 0);
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty() && Gun->GetModifierClasses().IsEmpty());

	// With the switch on, the same seed draws the same, plus the primary material.
	KRAGame::bGunSetupEnabled = true;
	// Stream is a reference, so this rewinds the named stream that the generator draws from.
	Stream = WithSetup;
	Gun->SetGunArchetype(Archetype, false);
	// Continues from where the run without setup ended. One more draw, for the material, must land
	// on the seed of the full run.
	FRandomStream AfterDraws(SeedWithoutSetup);
	SkipDraws(AfterDraws, 1);
	EXPECT_EQ(Stream.GetCurrentSeed(), AfterDraws.GetCurrentSeed());
	EXPECT_TRUE(Gun->IsInitialized());
	EXPECT_EQ(UGunGenGoldenModifier::NumApplied, 1);
}

TEST_F(GunGenerationTest, SpentGunWithoutReserveBecomesAStarterGun)
{
	Gun->SetGunArchetype(GetArchetype(0), false);
	ASSERT_FALSE(Gun->IsStarterGun());
	Gun->UnloadedAmmo = 0;
	Gun->LoadedAmmo = 1;
	// The generation above has already been counted, so the swap is measured from here.
	const int32 ChangesBefore = NumGunChanges;
	Gun->StartFire();
	Gun->StopFire();
	// Runs past the wait between two shots, counted at 60 frames a second. A fire rate of 3.25
	// gives 18.46, rounded up to 19, plus one frame to spare.
	RunFrames(FMath::CeilToInt(60.0f / Gun->FireRate) + 1);

	EXPECT_TRUE(Gun->IsStarterGun()) << *Gun->GetGunName();
	EXPECT_EQ(NumGunChanges, ChangesBefore + 1);
	EXPECT_GT(Gun->LoadedAmmo, 0);
	EXPECT_EQ(Gun->LoadedAmmo, Gun->MaxLoadedAmmo);
	EXPECT_EQ(Gun->UnloadedAmmo, Gun->MaxAmmo);
	// A starter gun takes the whole starter list, where an ordinary gun draws a single bullet
	// type.
	EXPECT_EQ(Gun->BulletTypes, GetGunGen()->StarterBulletTypesAsset->BulletTypes);
}

TEST_F(GunGenerationTest, GeneratedGunFiresWithItsGeneratedStats)
{
	SeedGunGeneration(3);
	Gun->SetGunArchetype(GetArchetype(2), false);
	ASSERT_GT(Gun->NumProjectiles, 1) << "a shotgun";
	TArray<TWeakObjectPtr<ABulletBase>> Fired;
	// The list is captured by reference and is filled inside StartFire, as no frame runs before it
	// is checked.
	Gun->OnFired.AddLambda([&Fired](TArray<TWeakObjectPtr<ABulletBase>> Bullets) { Fired = Bullets; });
	const int32 LoadedBefore = Gun->LoadedAmmo;
	Gun->StartFire();

	ASSERT_EQ(Fired.Num(), Gun->NumProjectiles);
	for (const TWeakObjectPtr<ABulletBase>& Bullet : Fired)
	{
		ASSERT_TRUE(Bullet.IsValid());
		EXPECT_EQ(Bullet->GetClass(), Gun->BulletTypes[0].Get());
		EXPECT_FLOAT_EQ(Bullet->DamageMultiplier, Gun->DamageMultiplier);
	}
	// A shot costs one round however many projectiles it sends out.
	EXPECT_EQ(Gun->LoadedAmmo, LoadedBefore - 1);
}

struct FRarityCase
{
	const char* Name;
	int32 Deviation;
	int32 GunPoints;
	EGunRarity Expected;
};

// Each range is 100 plus or minus the deviation, and a gun's place in it is its points less the
// minimum, divided by the width. With a deviation of 50, 125 points give (125 - 50) / 100 = 0.75,
// above the common limit of 0.5 but within 0.5 + 0.3 for rare. Exactly 0.5 is still common. With
// no deviation the width would be zero, so one is used: 101 points give 1.
const FRarityCase RarityCases[] = {
    {"HalfwayIsCommon", 50, 100, EGunRarity::Common},
    {"ThreeQuartersIsRare", 50, 125, EGunRarity::Rare},
    {"NineTenthsIsEpic", 50, 140, EGunRarity::Epic},
    {"NearTheTopIsLegendary", 50, 147, EGunRarity::Legendary},
    {"BelowTheRangeIsCommon", 50, 0, EGunRarity::Common},
    {"NoRangeDividesByOne", 0, 100, EGunRarity::Common},
    {"NoRangeOnePointAboveIsLegendary", 0, 101, EGunRarity::Legendary},
};

// Chances that leave a twentieth of the range to legendary guns, and a gun named "Standard Issue Pistol".
class GunRarityWorld : public GunGenerationTest
{
protected:
	void SetUp() override
	{
		GunGenerationTest::SetUp();
		AKRAGameGameModeBase* GameMode = GetGameMode();
		GameMode->CommonGunChance = 0.5f;
		GameMode->RareGunChance = 0.3f;
		GameMode->EpicGunChance = 0.15f;
		// The points drawn here do not matter, as the rarity tests write their own.
		Gun->SetGunArchetype(UsePlainArchetype(TEXT("Pistol")), false);
	}
};

class GunRarityTest : public GunRarityWorld, public ::testing::WithParamInterface<FRarityCase>
{
};

TEST_P(GunRarityTest, RarityNameAndColourFollowThePointsInTheFloorsRange)
{
	const FRarityCase& Case = GetParam();
	UseFlatDifficulty(100, Case.Deviation, 0.0f);
	Gun->GunPoints = Case.GunPoints;
	// Writing the points does not drop a rarity worked out earlier; the broadcast does.
	Gun->BroadcastGunChanged();
	const AKRAGameGameModeBase* GameMode = GetGameMode();
	struct FShown
	{
		const FString* Word;
		FLinearColor Color;
	};
	// Indexed by the rarity's value, so the rows must keep the order of the enum. A common gun has
	// no word and shows its plain name.
	const FShown Shown[] = {{nullptr, GameMode->CommonGunColor},
	                        {&GameMode->RareString, GameMode->RareGunColor},
	                        {&GameMode->EpicString, GameMode->EpicGunColor},
	                        {&GameMode->LegendaryString, GameMode->LegendaryGunColor}};
	const FShown& Expected = Shown[static_cast<int32>(Case.Expected)];

	EXPECT_EQ(Gun->CalcRarity(), Case.Expected);
	const FString Name = Gun->GetGunName();
	EXPECT_TRUE(Gun->GetDisplayGunName().Equals(Expected.Word ? *Expected.Word + TEXT(" ") + Name : Name,
	                                            ESearchCase::CaseSensitive))
	    << *Gun->GetDisplayGunName();
	EXPECT_EQ(Gun->GetRarityColor(), Expected.Color);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunRarityTest, ::testing::ValuesIn(RarityCases),
                         [](const ::testing::TestParamInfo<FRarityCase>& Info) { return Info.param.Name; });

TEST_F(GunRarityWorld, PositionIsTakenInDoublePrecisionAgainstTheFloatChance)
{
	// Points 0 to 10 on every floor; 7 of 10 is 0.7 exactly as a double, just above the float 0.7.
	UseFlatDifficulty(5, 5, 0.0f);
	// As floats, 0.7 and 0.2 add up to slightly less than 0.9, so 9 points of 10 pass the rare
	// limit and count as epic.
	GetGameMode()->CommonGunChance = 0.7f;
	GetGameMode()->RareGunChance = 0.2f;
	const struct
	{
		int32 GunPoints;
		EGunRarity Expected;
	} Cases[] = {{6, EGunRarity::Common}, {7, EGunRarity::Rare}, {9, EGunRarity::Epic}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.GunPoints);
		Gun->GunPoints = Case.GunPoints;
		Gun->BroadcastGunChanged();
		EXPECT_EQ(Gun->CalcRarity(), Case.Expected);
	}
}

TEST_F(GunRarityWorld, RarityIsCachedPerFloorUntilTheGunChanges)
{
	UseFlatDifficulty(100, 50, 0.0f);
	Gun->GunPoints = 125;
	Gun->BroadcastGunChanged();
	ASSERT_EQ(Gun->CalcRarity(), EGunRarity::Rare);
	EXPECT_EQ(Gun->CachedRarityFloor, GetDifficulty()->GetCurrentFloor());
	Gun->GunPoints = 147;
	EXPECT_EQ(Gun->CalcRarity(), EGunRarity::Rare) << "cached for the floor";
	// The curves are flat, so the new floor has the same range and only the floor number kept with
	// the cached rarity differs.
	++GetDifficulty()->CurrentFloor;
	EXPECT_EQ(Gun->CalcRarity(), EGunRarity::Legendary) << "worked out again on another floor";
	Gun->GunPoints = 100;
	Gun->BroadcastGunChanged();
	EXPECT_EQ(Gun->CalcRarity(), EGunRarity::Common) << "forgotten when the gun changes";

	GetGameMode()->RareString.Empty();
	Gun->GunPoints = 125;
	Gun->BroadcastGunChanged();
	// The separating space is added even when the rarity word is empty.
	EXPECT_TRUE(Gun->GetDisplayGunName().Equals(TEXT(" Standard Issue Pistol"), ESearchCase::CaseSensitive));
}

TEST_F(GunGenerationTest, DisplayWithoutTheGamesGameModeIsThePlainName)
{
	UGunComponent* Loose = NewObject<UGunComponent>();
	Gun->SetGunArchetype(UsePlainArchetype(TEXT("Pistol")), false);
	Loose->CopyGunFrom(Gun);
	// Far above the range of an ordinary floor, yet without a game mode there is no range to
	// compare with, so the gun counts as common and its colour is black.
	Loose->GunPoints = 1000;
	EXPECT_TRUE(Loose->GetDisplayGunName().Equals(Gun->GetGunName(), ESearchCase::CaseSensitive));
	EXPECT_EQ(Loose->GetRarityColor(), FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_EQ(Loose->CalcRarity(), EGunRarity::Common);
	Loose->MarkPendingKill();
}

struct FStarterNameCase
{
	const TCHAR* ArchetypeName;
	bool bStarter;
};

class GunStarterNameTest : public GunGenerationTest, public ::testing::WithParamInterface<FStarterNameCase>
{
};

TEST_P(GunStarterNameTest, StarterGunsAreKnownByTheirNameInAnyCase)
{
	// The generated name is longer than the archetype's, such as "Standard Issue Peashooter", so
	// the word must be found inside it. "Pea Shooter" fails because of its space.
	Gun->SetGunArchetype(UsePlainArchetype(GetParam().ArchetypeName), false);
	EXPECT_EQ(Gun->IsStarterGun(), GetParam().bStarter) << *Gun->GetGunName();
}

INSTANTIATE_TEST_SUITE_P(Guns, GunStarterNameTest,
                         ::testing::Values(FStarterNameCase{TEXT("Peashooter"), true},
                                           FStarterNameCase{TEXT("Big PEASHOOTER"), true},
                                           FStarterNameCase{TEXT("peashooters of doom"), true},
                                           FStarterNameCase{TEXT("Pea Shooter"), false},
                                           FStarterNameCase{TEXT("Pistol"), false}));
