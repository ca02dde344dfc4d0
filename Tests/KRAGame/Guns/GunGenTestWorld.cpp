#include "GunGenTestWorld.h"

#include "Blueprints/BP_KRAGGameMode.h"
#include "Engine/SkeletalMesh.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/RandomUtils.h"
#include "GunTestWorld.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifierDataAsset.h"
#include "KRAGame.h"
#include "Materials/MaterialInterface.h"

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
	Gun->DamageMultiplier *= 0.5f;
	++NumReset;
}

namespace
{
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
	UGunGenGoldenModifier::NumApplied = 0;
	UGunGenGoldenModifier::NumReset = 0;
}

void GunGenTestWorld::TearDown()
{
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
	GetGunGen()->StarterBulletTypesAsset = Asset;
	return Asset;
}

UGunComponent* GunGenTestWorld::SpawnGun()
{
	AGunTestPawn* Pawn = GetWorld()->SpawnActor<AGunTestPawn>(AGunTestPawn::StaticClass());
	return Pawn ? Pawn->Gun.Get() : nullptr;
}

UGunComponent* GunGenTestWorld::GenerateGun(int32 ArchetypeIndex, int32 Seed)
{
	UGunComponent* Gun = SpawnGun();
	SeedGunGeneration(Seed);
	Gun->SetGunArchetype(GetGunGen()->GunArchetypesAsset->GunArchetypes[ArchetypeIndex], false);
	return Gun;
}

UGunComponent* GunGenTestWorld::GenerateGoldenGun(int32 Seed)
{
	UseModifiers({UGunGenGoldenModifier::StaticClass()});
	FGunArchetype Archetype = GetGunGen()->GunArchetypesAsset->GunArchetypes[0];
	Archetype.ForceModifierSettings = EForceModifierSettings::ForceModifierTrue;
	UGunComponent* Gun = SpawnGun();
	SeedGunGeneration(Seed);
	Gun->SetGunArchetype(Archetype, false);
	return Gun;
}

void SkipDraws(FRandomStream& Stream, int32 Count)
{
	for (int32 Draw = 0; Draw < Count; ++Draw)
	{
		Stream.GetFraction();
	}
}

UMaterialInterface* GetSlotMaterial(const UGunComponent& Gun, FName Slot)
{
	const int32 Index = Gun.GetMaterialIndex(Slot);
	return Index == INDEX_NONE ? nullptr : Gun.GetMaterial(Index);
}

void ExpectSameGun(const UGunComponent& Copy, const UGunComponent& Original)
{
	EXPECT_TRUE(Copy.GetGunName().Equals(Original.GetGunName(), ESearchCase::CaseSensitive));
	EXPECT_EQ(Copy.MaxAmmo, Original.MaxAmmo);
	EXPECT_EQ(Copy.UnloadedAmmo, Original.UnloadedAmmo);
	EXPECT_EQ(Copy.MaxLoadedAmmo, Original.MaxLoadedAmmo);
	EXPECT_EQ(Copy.LoadedAmmo, Original.LoadedAmmo);
	EXPECT_EQ(Copy.NumProjectiles, Original.NumProjectiles);
	EXPECT_EQ(Copy.ReloadTime, Original.ReloadTime);
	EXPECT_EQ(Copy.FireRate, Original.FireRate);
	EXPECT_EQ(Copy.AccuracyAngle, Original.AccuracyAngle);
	EXPECT_EQ(Copy.DamageMultiplier, Original.DamageMultiplier);
	EXPECT_TRUE(Copy.GetBaseStats() == Original.GetBaseStats());
	EXPECT_EQ(Copy.BulletTypes, Original.BulletTypes);
	EXPECT_EQ(Copy.UIPreview, Original.UIPreview);
	EXPECT_EQ(Copy.bAutomatic, Original.bAutomatic);
	EXPECT_EQ(Copy.bUniformAccuracy, Original.bUniformAccuracy);
	EXPECT_EQ(Copy.GunPoints, Original.GunPoints);
	EXPECT_EQ(Copy.GetSkeletalMeshAsset(), Original.GetSkeletalMeshAsset());
	EXPECT_EQ(Copy.AnimClass, Original.AnimClass);
	EXPECT_EQ(Copy.PrimaryMaterial.Get(), Original.PrimaryMaterial.Get());
	EXPECT_EQ(Copy.SecondaryMaterial.Get(), Original.SecondaryMaterial.Get());
	EXPECT_EQ(GetSlotMaterial(Copy, TEXT("mat_gun")), GetSlotMaterial(Original, TEXT("mat_gun")));
	EXPECT_EQ(GetSlotMaterial(Copy, TEXT("mat_element")), GetSlotMaterial(Original, TEXT("mat_element")));
	EXPECT_EQ(Copy.GetModifierClasses(), Original.GetModifierClasses());
	ASSERT_EQ(Copy.GetModifiers().Num(), Original.GetModifiers().Num());
	for (int32 Index = 0; Index < Copy.GetModifiers().Num(); ++Index)
	{
		EXPECT_NE(Copy.GetModifiers()[Index], Original.GetModifiers()[Index]) << "a copy makes modifiers of its own";
		EXPECT_EQ(Copy.GetModifiers()[Index]->GetClass(), Original.GetModifiers()[Index]->GetClass());
		EXPECT_EQ(Copy.GetModifiers()[Index]->GetOuter(), &Copy);
	}
}
