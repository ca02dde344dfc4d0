/*
 * Checks how UGunGenManagerComponent picks archetypes, draws modifiers and spends a gun's points,
 * with random numbers from a seeded stream. A test seeds the stream, keeps a copy, calls the
 * generator and moves the copy on by the draws it expects. Equal seeds at the end show that the
 * generator made just as many draws, on which the results of later calls depend. The copy has to
 * be taken after seeding and before the call. Where prices or candidates matter, the project's
 * content is swapped for small lists so that the sums can be followed.
 */
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGameGameModeBase.h"
#include "GunGenTestWorld.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifierDataAsset.h"
#include "KRAGame.h"

namespace
{
// Halved after each draw, this stays above 1 for 30 chance tests: after 29 halvings it is still
// about 1.86, after 30 about 0.93. Fractions are below 1, so none of those tests can fail.
constexpr float AlwaysDraw = 1.0e9f;

// Deducted points count as negative, so the result is the net of what was added and taken away
// over all stats.
int32 SumOf(const FGunRoll& Roll)
{
	int32 Sum = 0;
	for (const int32 Points : Roll.StatPoints)
	{
		Sum += Points;
	}
	return Sum;
}

// Compares class names as text, so a class can be counted without its header. Null entries are
// passed over before their name is read, and a class that occurs twice counts twice.
int32 CountClass(const TArray<TSubclassOf<UGunModifier>>& Classes, const TCHAR* ClassName)
{
	return Classes
	    .FilterByPredicate([ClassName](const TSubclassOf<UGunModifier>& Class)
	                       { return Class && Class->GetName() == ClassName; })
	    .Num();
}
} // namespace

class GunGenManagerTest : public GunGenTestWorld
{
protected:
	// Returns a reference into the asset, since tests compare the addresses of its entries with
	// the pointers the generator returns. The entries of a copy would never match.
	const TArray<FGunArchetype>& GetArchetypes() const { return GetGunGen()->GunArchetypesAsset->GunArchetypes; }
};

TEST_F(GunGenManagerTest, GameModeCreatesTheGeneratorWithTheProjectsGunContent)
{
	const UGunGenManagerComponent* GunGen = GetGunGen();
	ASSERT_NE(GunGen, nullptr);
	EXPECT_EQ(GunGen->GetFName(), FName(TEXT("GunGenManager")));
	EXPECT_FALSE(GunGen->IsComponentTickEnabled());
	// Other tests lean on this value: AlwaysDraw lasts 30 draws, and the replay in
	// ChanceDecaysAfterEveryDraw multiplies by 0.5, only while it holds.
	EXPECT_FLOAT_EQ(GunGen->GunModifierChanceDecay, 0.5f);
	ASSERT_TRUE(GunGen->GunArchetypesAsset && GunGen->StarterGunArchetypesAsset && GunGen->BulletTypesAsset &&
	            GunGen->StarterBulletTypesAsset && GunGen->GunModifierDataAsset && GunGen->GunNamingSchemeDataAsset);
	for (const FGunArchetype& Starter : GunGen->StarterGunArchetypesAsset->GunArchetypes)
	{
		EXPECT_TRUE(Starter.ArchetypeName.ToString().Contains(TEXT("Peashooter"))) << *Starter.ArchetypeName.ToString();
	}
}

struct FUnlockCase
{
	int32 Floor;
	int32 ExpectedUnlocked;
};

class GunArchetypeUnlockTest : public GunGenManagerTest, public ::testing::WithParamInterface<FUnlockCase>
{
};

TEST_P(GunArchetypeUnlockTest, DeeperFloorsUnlockArchetypesFromTheFront)
{
	GetDifficulty()->CurrentFloor = GetParam().Floor;
	const FDeviatedIntCurve& Allowed = GetDifficultyData()->GunGenAllowedArchetypesCurve;
	// Checks the case against the project's curve first, so a changed curve shows up here and not
	// as a wrong pick. The curve may allow more archetypes than there are, hence the Min.
	ASSERT_EQ(FMath::Min(Allowed.Resolve(GetParam().Floor, false, NAME_None), GetArchetypes().Num()),
	          GetParam().ExpectedUnlocked);
	for (const int32 Seed : {1, 77, 4242})
	{
		FRandomStream& Stream = SeedGunGeneration(Seed);
		FRandomStream Expected = Stream;
		// The result is thrown away, but the generator spends this draw on the curve's deviation
		// before it picks, so the copy has to spend it too.
		Expected.RandRange(-Allowed.Deviation, Allowed.Deviation);
		// With 3 unlocked, a fraction of 0.5 gives 1.5 and so index 1. As a fraction stays below
		// 1, the last unlocked entry is the highest it can reach.
		const int32 Pick = FMath::TruncToInt(Expected.GetFraction() * static_cast<float>(GetParam().ExpectedUnlocked));
		EXPECT_EQ(GetGunGen()->GetRandomUnlockedArchetype(), &GetArchetypes()[Pick]) << "seed " << Seed;
		EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
	}
}

INSTANTIATE_TEST_SUITE_P(Guns, GunArchetypeUnlockTest,
                         ::testing::Values(FUnlockCase{0, 1}, FUnlockCase{2, 2}, FUnlockCase{4, 3},
                                           FUnlockCase{10, 4}));

TEST_F(GunGenManagerTest, ArchetypeChoiceWithoutArchetypesOrUnlocks)
{
	FRandomStream& Stream = SeedGunGeneration(5);
	// Leaves no archetype unlocked. The choice then falls back to the first one and spends no draw
	// on a pick.
	UseFlatDifficulty(10, 0, 0.0f, 0);
	const int32 SeedBefore = Stream.GetCurrentSeed();
	EXPECT_EQ(GetGunGen()->GetRandomUnlockedArchetype(), &GetArchetypes()[0]);
	// A stream started from the current seed continues the sequence from that point, so this
	// serves as well as a copy.
	FRandomStream Expected(SeedBefore);
	SkipDraws(Expected, 1);
	EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed()) << "only the curve's deviation is drawn";

	// A starter is picked with a single fraction over the whole list, with no deviation drawn
	// before it.
	FRandomStream StarterExpected = Stream;
	const TArray<FGunArchetype>& Starters = GetGunGen()->StarterGunArchetypesAsset->GunArchetypes;
	EXPECT_EQ(GetGunGen()->GetRandomStarterArchetype(),
	          &Starters[FMath::TruncToInt(StarterExpected.GetFraction() * static_cast<float>(Starters.Num()))]);
	EXPECT_EQ(Stream.GetCurrentSeed(), StarterExpected.GetCurrentSeed());

	UGunGenManagerComponent* Detached = NewObject<UGunGenManagerComponent>();
	Detached->GunArchetypesAsset = GetGunGen()->GunArchetypesAsset;
	EXPECT_EQ(Detached->GetRandomUnlockedArchetype(), nullptr) << "outside a world of the game's game mode";
	EXPECT_EQ(Detached->GetRandomStarterArchetype(), nullptr) << "without a starter asset";
	Detached->StarterGunArchetypesAsset = NewObject<UGunArchetypeAsset>(GetGameMode());
	EXPECT_EQ(Detached->GetRandomStarterArchetype(), nullptr) << "without starter archetypes";
	// From here on GetArchetypes() would return this empty list too, so the checks that need real
	// archetypes come earlier.
	GetGunGen()->GunArchetypesAsset = Detached->StarterGunArchetypesAsset;
	EXPECT_EQ(GetGunGen()->GetRandomUnlockedArchetype(), nullptr);
	Detached->MarkPendingKill();
}

struct FForceCase
{
	// Becomes part of the test's name, where the framework accepts only letters, digits and
	// underscores, and has to be unique within its table.
	const char* Name;
	EForceModifierSettings Force;
	float Chance;
	int32 ExpectedModifiers;
	int32 ExpectedDraws;
};

// A pass costs one fraction for the chance and one for the pick, and a forced first pass skips the
// chance. Forced true with chance 0 thus makes one pick and one failing chance test, 2 draws. By
// chance alone the first test already fails, which is 1 draw.
const FForceCase ForceCases[] = {
    {"ForcedFalseNeverDraws", EForceModifierSettings::ForceModifierFalse, AlwaysDraw, 0, 0},
    {"ForcedTrueDrawsOneWithoutChance", EForceModifierSettings::ForceModifierTrue, 0.0f, 1, 2},
    {"ByChanceDrawsNoneWithoutChance", EForceModifierSettings::NoForce, 0.0f, 0, 1},
};

class GunModifierForceTest : public GunGenManagerTest, public ::testing::WithParamInterface<FForceCase>
{
};

TEST_P(GunModifierForceTest, ForcedSettingsDecideTheFirstDraw)
{
	const FForceCase& Case = GetParam();
	FRandomStream& Stream = SeedGunGeneration(9);
	FRandomStream Expected = Stream;
	SkipDraws(Expected, Case.ExpectedDraws);
	constexpr int32 Untouched = -77;
	int32 Cost = Untouched;
	const TArray<TSubclassOf<UGunModifier>> Drawn = GetGunGen()->GetRandomModifiers(100, Case.Chance, Cost, Case.Force);
	EXPECT_EQ(Drawn.Num(), Case.ExpectedModifiers);
	EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
	// A forbidden draw leaves the cost alone, so a caller has to give it a value beforehand. The
	// other settings overwrite it, with 0 if nothing was drawn.
	if (Case.Force == EForceModifierSettings::ForceModifierFalse)
	{
		EXPECT_EQ(Cost, Untouched);
		return;
	}
	const int32 ExpectedCost = Drawn.IsEmpty() ? 0 : Drawn[0].GetDefaultObject()->PointValue;
	EXPECT_EQ(Cost, ExpectedCost);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunModifierForceTest, ::testing::ValuesIn(ForceCases),
                         [](const ::testing::TestParamInfo<FForceCase>& Info) { return Info.param.Name; });

struct FCompatibilityCase
{
	const char* Name;
	// Empty for the project's own candidates.
	TArray<TSubclassOf<UGunModifier>> Candidates;
	TArray<const TCHAR*> AlwaysDrawn;
	// Classes sharing a filter: exactly one of them is drawn.
	TArray<const TCHAR*> OneOf;
};

const FCompatibilityCase CompatibilityCases[] = {
    // Four candidates, two of which share "PointMultiplier".
    {"ProjectModifiers",
     {},
     {TEXT("BP_HeavyModifier_C"), TEXT("BP_HastyModifier_C")},
     {TEXT("BP_LuckyModifier_C"), TEXT("BP_FortunateModifier_C")}},
    // The walk must reach every sharing candidate, also the ones swapped into a freed slot.
    {"FourSharingOneFilter",
     {UGunGenExclusiveModifier::StaticClass(), UGunGenExclusiveModifier::StaticClass(),
      UGunGenPricedModifier::StaticClass(), UGunGenExclusiveModifier::StaticClass(),
      UGunGenExclusiveModifier::StaticClass()},
     {TEXT("GunGenPricedModifier")},
     {TEXT("GunGenExclusiveModifier")}},
};

class GunModifierCompatibilityTest : public GunGenManagerTest, public ::testing::WithParamInterface<FCompatibilityCase>
{
};

TEST_P(GunModifierCompatibilityTest, ModifiersSharingAFilterNeverMeetOnOneGun)
{
	const FCompatibilityCase& Case = GetParam();
	if (!Case.Candidates.IsEmpty())
	{
		UseModifiers(Case.Candidates);
	}
	// The seeds vary which candidate comes first, and with it which ones are ruled out and in what
	// order the list shrinks.
	for (int32 Seed = 0; Seed < 64; ++Seed)
	{
		SCOPED_TRACE(Seed);
		SeedGunGeneration(Seed);
		int32 Cost = 0;
		// Budget and chance are large enough for the draw to go on until no compatible candidate
		// is left, so the count is fixed: 2 + 1 for the project's four, 1 + 1 for the five test
		// entries.
		const TArray<TSubclassOf<UGunModifier>> Drawn =
		    GetGunGen()->GetRandomModifiers(1000, AlwaysDraw, Cost, EForceModifierSettings::NoForce);
		EXPECT_EQ(Drawn.Num(), Case.AlwaysDrawn.Num() + 1);
		for (const TCHAR* ClassName : Case.AlwaysDrawn)
		{
			EXPECT_EQ(CountClass(Drawn, ClassName), 1) << ClassName;
		}
		// Summed over the names in OneOf, as it may be any one of them. The class listed four
		// times also has to give 1, so it shares its filter with itself.
		int32 SharingDrawn = 0;
		for (const TCHAR* ClassName : Case.OneOf)
		{
			SharingDrawn += CountClass(Drawn, ClassName);
		}
		EXPECT_EQ(SharingDrawn, 1);
	}
}

INSTANTIATE_TEST_SUITE_P(Guns, GunModifierCompatibilityTest, ::testing::ValuesIn(CompatibilityCases),
                         [](const ::testing::TestParamInfo<FCompatibilityCase>& Info) { return Info.param.Name; });

TEST_F(GunGenManagerTest, ChanceDecaysAfterEveryDraw)
{
	constexpr int32 Candidates = 8;
	constexpr float StartChance = 0.8f;
	TArray<TSubclassOf<UGunModifier>> Classes;
	// Eight entries of one class are eight candidates, since this class does not rule itself out
	// the way UGunGenExclusiveModifier does.
	Classes.Init(UGunGenPricedModifier::StaticClass(), Candidates);
	UseModifiers(Classes);
	TArray<int32> SeedsByCount;
	// One counter more than there are candidates, as a seed may draw anything from 0 to 8.
	SeedsByCount.SetNumZeroed(Candidates + 1);
	for (int32 Seed = 0; Seed < 200; ++Seed)
	{
		FRandomStream& Stream = SeedGunGeneration(Seed);
		FRandomStream Expected = Stream;
		int32 ExpectedCount = 0;
		// The fraction has to be drawn before the count is tested. The generator spends a chance
		// draw even when no candidate is left, and the other order would leave the copy one draw
		// behind.
		for (float Chance = StartChance; Expected.GetFraction() < Chance && ExpectedCount < Candidates; Chance *= 0.5f)
		{
			// Stands for the pick. Its value does not matter because the candidates are all of the
			// same class.
			Expected.GetFraction();
			++ExpectedCount;
		}
		int32 Cost = 0;
		const int32 Count =
		    GetGunGen()->GetRandomModifiers(1000, StartChance, Cost, EForceModifierSettings::NoForce).Num();
		EXPECT_EQ(Count, ExpectedCount) << "seed " << Seed;
		EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed()) << "seed " << Seed;
		++SeedsByCount[Count];
	}
	// Chances of 0.8, 0.4, 0.2 and 0.1 let about 96, 51 and 12 of the 200 seeds be expected to end
	// at one, two and three modifiers, far enough apart to compare.
	EXPECT_GT(SeedsByCount[1], SeedsByCount[2]);
	EXPECT_GT(SeedsByCount[2], SeedsByCount[3]);
	EXPECT_GT(SeedsByCount[3], 0);
}

TEST_F(GunGenManagerTest, DrawEndsOnTheBudget)
{
	SetPrices(4, 0);
	TArray<TSubclassOf<UGunModifier>> Priced;
	Priced.Init(UGunGenPricedModifier::StaticClass(), 3);
	UseModifiers(Priced);
	SeedGunGeneration(2);
	int32 Cost = 0;
	// After one modifier the cost is 4, still under 6, so a second is drawn. At 8 the budget is
	// used up and the third candidate stays behind.
	EXPECT_EQ(GetGunGen()->GetRandomModifiers(6, AlwaysDraw, Cost, EForceModifierSettings::NoForce).Num(), 2);
	EXPECT_EQ(Cost, 8) << "the last modifier may go over the budget";
	// Without the asset even a forced draw has no candidates and comes back empty.
	GetGunGen()->GunModifierDataAsset = nullptr;
	EXPECT_TRUE(
	    GetGunGen()->GetRandomModifiers(1000, AlwaysDraw, Cost, EForceModifierSettings::ForceModifierTrue).IsEmpty());
}

namespace
{
// The drawn entries are empty but for one priced modifier, with bPricedLast the last entry drawn.
void ExpectEmptyEntriesAndOnePriced(const TArray<TSubclassOf<UGunModifier>>& Drawn, bool bPricedLast)
{
	const int32 NumPriced = Drawn
	                            .FilterByPredicate([](const TSubclassOf<UGunModifier>& Class)
	                                               { return Class.Get() == UGunGenPricedModifier::StaticClass(); })
	                            .Num();
	const int32 NumEmpty = Drawn.FilterByPredicate([](const TSubclassOf<UGunModifier>& Class) { return !Class; }).Num();
	EXPECT_EQ(NumPriced, 1);
	// Leaves no room for a third kind of entry: whatever is not the priced modifier has to be
	// null.
	EXPECT_EQ(NumPriced + NumEmpty, Drawn.Num());
	if (bPricedLast)
	{
		EXPECT_EQ(Drawn.Last().Get(), UGunGenPricedModifier::StaticClass());
	}
}
} // namespace

TEST_F(GunGenManagerTest, DrawnEmptyEntryIsKeptWithoutCostAndStaysACandidate)
{
	SetPrices(4, 0);
	// The priced modifier leaves the candidates once drawn, the empty entry does not. That is how
	// a list of two can yield 30 entries or more at the cost of a single price.
	UseModifiers({nullptr, UGunGenPricedModifier::StaticClass()});
	for (int32 Seed = 0; Seed < 16; ++Seed)
	{
		SCOPED_TRACE(Seed);
		FRandomStream& Stream = SeedGunGeneration(Seed);
		FRandomStream Expected = Stream;
		int32 Cost = 0;
		const TArray<TSubclassOf<UGunModifier>> Drawn =
		    GetGunGen()->GetRandomModifiers(1000, AlwaysDraw, Cost, EForceModifierSettings::NoForce);

		// The chance stays above every fraction for 30 draws, and an empty entry is always there to be drawn.
		EXPECT_GE(Drawn.Num(), 30);
		ExpectEmptyEntriesAndOnePriced(Drawn, false);
		EXPECT_EQ(Cost, 4);
		// Two fractions a pass, and one for the pass that ends it.
		SkipDraws(Expected, 2 * Drawn.Num() + 1);
		EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
	}
}

struct FEndlessDrawCase
{
	const char* Name;
	float Chance;
	float Decay;
	EForceModifierSettings Force;
	bool bWithPriced;
};

// In the first four cases no fraction can miss the chance: it stays at 1e9, grows from 1, or
// remains infinite when halved, and NaN makes any less-than or greater-than test false, which has
// to count as a hit here. The empty entries never run out, so the draw needs another reason to
// end.
const FEndlessDrawCase EndlessDrawCases[] = {
    {"ChanceThatNeverDecays", AlwaysDraw, 1.0f, EForceModifierSettings::NoForce, true},
    {"ChanceThatGrows", 1.0f, 2.0f, EForceModifierSettings::NoForce, true},
    {"InfiniteChance", std::numeric_limits<float>::infinity(), 0.5f, EForceModifierSettings::NoForce, true},
    {"ChanceThatIsNoNumber", std::numeric_limits<float>::quiet_NaN(), 0.5f, EForceModifierSettings::NoForce, true},
    {"ForcedAmongEmptyEntriesOnly", 0.0f, 1.0f, EForceModifierSettings::ForceModifierTrue, false},
};

class GunModifierEndlessDrawTest : public GunGenManagerTest, public ::testing::WithParamInterface<FEndlessDrawCase>
{
};

TEST_P(GunModifierEndlessDrawTest, EndsOnceOnlyEmptyEntriesRemain)
{
	const FEndlessDrawCase& Case = GetParam();
	GetGunGen()->GunModifierChanceDecay = Case.Decay;
	UseModifiers(Case.bWithPriced
	                 ? TArray<TSubclassOf<UGunModifier>>{nullptr, UGunGenPricedModifier::StaticClass(), nullptr}
	                 : TArray<TSubclassOf<UGunModifier>>{nullptr, nullptr});
	for (int32 Seed = 0; Seed < 16; ++Seed)
	{
		SCOPED_TRACE(Seed);
		FRandomStream& Stream = SeedGunGeneration(Seed);
		FRandomStream Expected = Stream;
		int32 Cost = 0;
		const TArray<TSubclassOf<UGunModifier>> Drawn =
		    GetGunGen()->GetRandomModifiers(1000, Case.Chance, Cost, Case.Force);

		if (Case.bWithPriced)
		{
			// The draw passes over empty entries only while the priced one is still to come, so
			// the priced one has to be last.
			ExpectEmptyEntriesAndOnePriced(Drawn, true);
		}
		else
		{
			EXPECT_EQ(Drawn, TArray<TSubclassOf<UGunModifier>>{nullptr}) << "the forced pass draws one";
		}
		const bool bForced = Case.Force == EForceModifierSettings::ForceModifierTrue;
		// A forced first pass saves one chance draw, which cancels out the final one: a single
		// entry makes 2 draws when forced and would make 3 otherwise.
		SkipDraws(Expected, 2 * Drawn.Num() + (bForced ? 0 : 1));
		EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
	}
}

INSTANTIATE_TEST_SUITE_P(Guns, GunModifierEndlessDrawTest, ::testing::ValuesIn(EndlessDrawCases),
                         [](const ::testing::TestParamInfo<FEndlessDrawCase>& Info) { return Info.param.Name; });

struct FBudgetCase
{
	const char* Name;
	int32 Points;
	int32 PointsToDeduct;
	int32 ModifierPrice;
	int32 BulletPrice;
	bool bNerf;
	int32 ExpectedGunPoints;
	int32 ExpectedSpend;
	int32 ExpectedDeduct;
};

// Points and deduction add up to the spend, and the prices come off it: 10 + 5 less 14 and 1
// leaves 0, and a deduction of -1 makes 10 points 9. Going over budget does not lower the spend
// but raises the deduction: 12 against 5 + 5 leaves the spend at 10 and makes the deduction 5 + 2
// = 7. A nerf turns 10 points into 5 before the sum, and negative points count as 0.
const FBudgetCase BudgetCases[] = {
    {"ExactBudgetStillAddsOnce", 10, 5, 14, 1, false, 10, 0, 5},
    {"NegativeDeductionDeductsNothing", 10, -1, -1, 0, false, 10, 9, -1},
    {"ModifiersOverBudgetMoveTheExcess", 5, 5, 12, 0, false, 5, 10, 7},
    {"BulletOverBudgetMovesTheExcess", 4, 5, -1, 12, false, 4, 9, 8},
    {"NerfScalesByTheCommonChance", 10, 5, -1, 0, true, 5, 10, 5},
    {"NoPointsBelowOne", -3, 5, -1, 0, false, 0, 5, 5},
};

class GunBudgetTest : public GunGenManagerTest, public ::testing::WithParamInterface<FBudgetCase>
{
};

// A modifier price of -1 stands for an archetype that forbids modifiers.
TEST_P(GunBudgetTest, ModifiersAndBulletArePaidBeforeThePointsAreSpread)
{
	const FBudgetCase& Case = GetParam();
	const bool bModified = Case.ModifierPrice >= 0;
	UseFlatDifficulty(Case.Points, 0, 0.0f);
	UseModifiers({UGunGenPricedModifier::StaticClass()});
	UseBullets({AGunGenPricedBullet::StaticClass()});
	SetPrices(Case.ModifierPrice, Case.BulletPrice);
	SetPointsToDeduct(Case.PointsToDeduct);
	GetGameMode()->CommonGunChance = 0.5f;
	FGunArchetype Archetype;
	Archetype.bNerf = Case.bNerf;
	// Forced either way, so that chance does not decide whether the modifier's price is part of
	// the sum.
	Archetype.ForceModifierSettings =
	    bModified ? EForceModifierSettings::ForceModifierTrue : EForceModifierSettings::ForceModifierFalse;

	FRandomStream& Stream = SeedGunGeneration(31);
	FRandomStream Expected = Stream;
	FGunRoll Roll;
	ASSERT_TRUE(GetGunGen()->RollGun(Archetype, false, Roll));

	EXPECT_EQ(Roll.GunPoints, Case.ExpectedGunPoints);
	EXPECT_EQ(Roll.SpendPoints, Case.ExpectedSpend);
	EXPECT_EQ(Roll.DeductPoints, Case.ExpectedDeduct);
	EXPECT_EQ(Roll.ModifierClasses.Num(), bModified ? 1 : 0);
	// One point more than the number is moved as long as it is not negative: a spend of 0 still
	// adds 1 and a deduction of 5 takes 6, while -1 moves none. The exact budget case thus sums to
	// 1 - 6 = -5.
	const int32 Added = Case.ExpectedSpend >= 0 ? Case.ExpectedSpend + 1 : 0;
	const int32 Deducted = Case.ExpectedDeduct >= 0 ? Case.ExpectedDeduct + 1 : 0;
	EXPECT_EQ(SumOf(Roll), Added - Deducted);
	// Points, chance, the modifier draw, the bullet, then one draw per point moved.
	SkipDraws(Expected, 2 + (bModified ? 2 : 0) + 1 + Deducted + Added);
	EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
}

INSTANTIATE_TEST_SUITE_P(Guns, GunBudgetTest, ::testing::ValuesIn(BudgetCases),
                         [](const ::testing::TestParamInfo<FBudgetCase>& Info) { return Info.param.Name; });

struct FMissingContentCase
{
	const char* Name;
	bool bWithDifficulty;
	bool bWithBulletAsset;
	bool bWithBullets;
};

// Each case takes away just one thing, so a failure points to it. A bullet asset with an empty
// list has to be refused like a missing one.
const FMissingContentCase MissingContentCases[] = {
    {"NoDifficultyData", false, true, true},
    {"NoBulletAsset", true, false, true},
    {"EmptyBulletList", true, true, false},
};

class GunMissingContentTest : public GunGenManagerTest, public ::testing::WithParamInterface<FMissingContentCase>
{
};

TEST_P(GunMissingContentTest, RollWithoutWhatAGunNeedsDrawsNothing)
{
	const FMissingContentCase& Case = GetParam();
	if (!Case.bWithDifficulty)
	{
		GetDifficulty()->SetDifficultyDataAsset(nullptr);
	}
	UseBullets(Case.bWithBullets ? TArray<TSubclassOf<ABulletBase>>{AGunGenPricedBullet::StaticClass()}
	                             : TArray<TSubclassOf<ABulletBase>>{});
	if (!Case.bWithBulletAsset)
	{
		GetGunGen()->BulletTypesAsset = nullptr;
	}
	FRandomStream& Stream = SeedGunGeneration(12);
	const int32 SeedBefore = Stream.GetCurrentSeed();
	FGunRoll Roll;
	// The roll has to be refused before its first draw, so that a failed attempt does not shift
	// the results of guns rolled after it.
	EXPECT_FALSE(GetGunGen()->RollGun(GetArchetypes()[0], false, Roll));
	EXPECT_EQ(Stream.GetCurrentSeed(), SeedBefore);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunMissingContentTest, ::testing::ValuesIn(MissingContentCases),
                         [](const ::testing::TestParamInfo<FMissingContentCase>& Info) { return Info.param.Name; });
