/*
 * Builds the world the gun generation tests run in: a started engine with the content game mode,
 * plus helpers that swap parts of its generator for small, predictable ones. A test seeds the
 * stream, replaces the difficulty, modifier or bullet assets it cares about, then spawns a gun and
 * generates it. The replacements go onto the running game mode and its components, so SetUp must
 * have run first. Counters, prices and the setup switch live outside that world: SetUp clears the
 * counters and TearDown puts back the other two.
 */
#include "GunGenTestWorld.h"

#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/RandomUtils.h"
#include "GunTestWorld.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifierDataAsset.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UGunGenPricedModifier, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AGunGenPricedBullet, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunGenGoldenModifier, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunGenExclusiveModifier, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunGenAppleModifier, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunGenBananaModifier, "/Script/KRAGameTests")

int32 UGunGenGoldenModifier::NumApplied = 0;
int32 UGunGenGoldenModifier::NumReset = 0;

UGunGenPricedModifier::UGunGenPricedModifier()
{
	ModifierName = TEXT("Priced");
}

UGunGenExclusiveModifier::UGunGenExclusiveModifier()
{
	ModifierName = TEXT("Exclusive");
	CompatibilityFilters = {TEXT("Exclusive")};
}

UGunGenAppleModifier::UGunGenAppleModifier()
{
	// The first letter is a dummy that the sorting leaves out, so "apple" meets "Banana". By
	// character code 'B' (66) would come before 'a' (97).
	ModifierName = TEXT("Xapple");
}

UGunGenBananaModifier::UGunGenBananaModifier()
{
	ModifierName = TEXT("YBanana");
}

UGunGenGoldenModifier::UGunGenGoldenModifier()
{
	ModifierName = TEXT("Golden");
}

void UGunGenGoldenModifier::Apply(UGunComponent* Gun)
{
	Gun->DamageMultiplier *= 2.0f;
	++NumApplied;
}

void UGunGenGoldenModifier::Reset(UGunComponent* Gun)
{
	// Doubling and halving are exact in binary floating point, so 1.1 becomes 2.2 and then the
	// same 1.1 again, without drift.
	Gun->DamageMultiplier *= 0.5f;
	++NumReset;
}

namespace
{
// A curve with a single key has that key's value at every time, so each floor number reads the
// same.
FRuntimeFloatCurve FlatCurve(float Value)
{
	FRuntimeFloatCurve Curve;
	Curve.EditorCurveData.AddKey(0.0f, Value);
	return Curve;
}
} // namespace

GunGenTestWorld::GunGenTestWorld() : PointsToDeductGuard(KRAGame::CVarNumPointsToDeduct.AsVariable()) {}

void GunGenTestWorld::SetUp()
{
	ASSERT_TRUE(StartEngine(UKRAGGameInstance::StaticClass(), GetGameModeClass(), TEXT("/Game/Levels/Floor")));
	// The counters are static and would carry the calls of an earlier test into this one.
	UGunGenGoldenModifier::NumApplied = 0;
	UGunGenGoldenModifier::NumReset = 0;
}

void GunGenTestWorld::TearDown()
{
	// Done here and not at the end of a test, since a failed assertion leaves the test body early.
	SetPrices(0, 0);
	KRAGame::bGunSetupEnabled = true;
	FGameEngineFixture::TearDown();
}

UClass* GunGenTestWorld::GetGameModeClass() const
{
	return ABP_KRAGGameMode::StaticClass();
}

AKRAGameGameModeBase* GunGenTestWorld::GetGameMode() const
{
	return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
}

UGunGenManagerComponent* GunGenTestWorld::GetGunGen() const
{
	return GetGameMode()->GetGunGenManager();
}

UDifficultyManagerComponent* GunGenTestWorld::GetDifficulty() const
{
	return GetGameMode()->GetDifficultyManager();
}

UDifficultyDataAsset* GunGenTestWorld::GetDifficultyData() const
{
	return GetDifficulty()->GetDifficultyDataAsset();
}

FRandomStream& GunGenTestWorld::SeedGunGeneration(int32 Seed)
{
	// This is the named stream itself, so a test that replays the draws must copy it before it
	// generates a gun.
	FRandomStream& Stream = URandomUtils::GetNamedStream(TEXT("GunGeneration"));
	Stream.Initialize(Seed);
	return Stream;
}

void GunGenTestWorld::SetPointsToDeduct(int32 Points)
{
	KRAGame::CVarNumPointsToDeduct->Set(*FString::Printf(TEXT("%d"), Points));
}

void GunGenTestWorld::SetPrices(int32 ModifierPrice, int32 BulletPrice)
{
	GetMutableDefault<UGunGenPricedModifier>()->PointValue = ModifierPrice;
	GetMutableDefault<AGunGenPricedBullet>()->PointValue = BulletPrice;
}

UDifficultyDataAsset* GunGenTestWorld::UseFlatDifficulty(int32 Points, int32 PointsDeviation, float ModifierChance,
                                                         int32 UnlockedArchetypes)
{
	UDifficultyDataAsset* Data = NewObject<UDifficultyDataAsset>(GetGameMode());
	Data->GunGenPointsCurve = FDeviatedIntCurve{PointsDeviation, FlatCurve(static_cast<float>(Points))};
	Data->GunGenModifierChanceCurve = FDeviatedFloatCurve{0.0f, FlatCurve(ModifierChance)};
	Data->GunGenAllowedArchetypesCurve = FDeviatedIntCurve{0, FlatCurve(static_cast<float>(UnlockedArchetypes))};
	GetDifficulty()->SetDifficultyDataAsset(Data);
	return Data;
}

UGunModifierDataAsset* GunGenTestWorld::UseModifiers(const TArray<TSubclassOf<UGunModifier>>& ModifierClasses)
{
	UGunModifierDataAsset* Asset = NewObject<UGunModifierDataAsset>(GetGameMode());
	Asset->GunModifierClasses = ModifierClasses;
	GetGunGen()->GunModifierDataAsset = Asset;
	return Asset;
}

UBulletTypesDataAsset* GunGenTestWorld::UseBullets(const TArray<TSubclassOf<ABulletBase>>& BulletClasses)
{
	UBulletTypesDataAsset* Asset = NewObject<UBulletTypesDataAsset>(GetGameMode());
	Asset->BulletTypes = BulletClasses;
	GetGunGen()->BulletTypesAsset = Asset;
	// Ordinary and starter guns share the list, so a gun that turns into a starter gun gets these
	// bullets too.
	GetGunGen()->StarterBulletTypesAsset = Asset;
	return Asset;
}

UGunComponent* GunGenTestWorld::SpawnGun()
{
	AGunTestPawn* Pawn = GetWorld()->SpawnActor<AGunTestPawn>(AGunTestPawn::StaticClass());
	return Pawn ? Pawn->Gun.Get() : nullptr;
}

void SkipDraws(FRandomStream& Stream, int32 Count)
{
	for (int32 Draw = 0; Draw < Count; ++Draw)
	{
		Stream.GetFraction();
	}
}
