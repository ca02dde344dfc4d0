/*
 * Checks that a gun can be written to a save record and rebuilt from it. A record is loaded into a
 * spawned gun, a new record is taken from that gun, and the two are compared as text. Assets and
 * classes are stored by their full names, so the tests also cover names that no longer load and
 * the rule by which a name is split. A modifier that doubles the damage shows whether loading
 * counts its effect twice.
 */
#include "GunTestWorld.h"

#include "Engine/SkeletalMesh.h"
#include "Engine/Texture.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"

namespace
{
// Doubles the gun's damage each time it is applied, as a stat-changing modifier does.
class UGunSaveTestDoublingModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunSaveTestDoublingModifier, UGunModifier)

public:
	void Apply(UGunComponent* Gun) override
	{
		// The effect piles up on purpose: the record holds 1.25, so a load that let the modifier's
		// change stand would come back with 2.5.
		Gun->DamageMultiplier *= 2.0f;
		++NumApplies;
	}

	int32 NumApplies = 0;
};
IMPLEMENT_CLASS(UGunSaveTestDoublingModifier, "/Script/KRAGameTests")

const TCHAR* const MeshPath = TEXT("/Game/Guns/Meshes/SK_HandSetGun.SK_HandSetGun");

// Puts the whole record on one line, so that one comparison covers it and a failure shows both
// sides in full. Fractions are written with three decimals, so smaller differences go unnoticed. A
// field added to the record has to be added here too, or the comparisons will not see it.
FString Describe(const FGunComponentSaveData& Record)
{
	return FString::Printf(TEXT("%s %d/%d/%d/%d %d %.3f %.3f %.3f x%.3f p%d a%d u%d [%s] [%s] [%s] [%s] [%s] [%s]"),
	                       *Record.GunName, Record.LoadedAmmo, Record.UnloadedAmmo, Record.MaxLoadedAmmo,
	                       Record.MaxAmmo, Record.NumProjectiles, Record.ReloadTime, Record.FireRate,
	                       Record.AccuracyAngle, Record.DamageMultiplier, Record.PointValue, Record.bAutomatic ? 1 : 0,
	                       Record.bUniformAccuracy ? 1 : 0, *Record.SkeletalMesh, *Record.AnimClass, *Record.Material,
	                       *Record.SecondaryMaterial, *FString::Join(Record.BulletTypes, TEXT(",")),
	                       *FString::Join(Record.ModifierTypes, TEXT(",")));
}

// The numbers all differ from one another, so two fields swapped while saving or loading change
// the description.
FGunComponentSaveData MakeRecord()
{
	FGunComponentSaveData Record;
	Record.GunName = TEXT("Blaster");
	Record.MaxAmmo = 60;
	Record.UnloadedAmmo = 30;
	Record.MaxLoadedAmmo = 12;
	Record.LoadedAmmo = 5;
	Record.NumProjectiles = 3;
	Record.ReloadTime = 1.5f;
	Record.FireRate = 4.0f;
	Record.AccuracyAngle = 2.5f;
	Record.DamageMultiplier = 1.25f;
	Record.bAutomatic = true;
	Record.bUniformAccuracy = true;
	Record.PointValue = 17;
	Record.SkeletalMesh = FString(TEXT("SkeletalMesh ")) + MeshPath;
	Record.AnimClass = TEXT("None");
	Record.Material = TEXT("None");
	Record.SecondaryMaterial = TEXT("None");
	// The None entry has to come back as a null class in second place and not be dropped, or the
	// bullet types would lose their order.
	Record.BulletTypes = {ABP_PlainBullet::StaticClass()->GetFullName(), TEXT("None")};
	Record.ModifierTypes = {UGunSaveTestDoublingModifier::StaticClass()->GetFullName()};
	return Record;
}
} // namespace

class GunSaveDataTest : public GunTestWorld
{
protected:
	UGunComponent* SpawnGun() { return Spawn<AGunTestPawn>()->Gun.Get(); }
};

TEST_F(GunSaveDataTest, RecordAppliedAndTakenAgainIsTheSameRecord)
{
	const FGunComponentSaveData Record = MakeRecord();
	UGunComponent* Gun = SpawnGun();
	int32 NumChanges = 0;
	// The counter is added before the load, so it sees every change the load reports; there must
	// be just one, although many values are set.
	Gun->OnGunChanged.AddLambda([&NumChanges](TWeakObjectPtr<UGunComponent>) { ++NumChanges; });
	Gun->LoadSaveData(Record);

	EXPECT_EQ(NumChanges, 1);
	// The stats already hold the modifier's effect: applied again on load it must not count twice.
	EXPECT_EQ(Describe(FGunComponentSaveData(Gun)), Describe(Record));
	ASSERT_EQ(Gun->GetModifiers().Num(), 1);
	// The modifier was really applied once, so the matching damage above is not due to it being
	// left out.
	EXPECT_EQ(Cast<UGunSaveTestDoublingModifier>(Gun->GetModifiers()[0].Get())->NumApplies, 1);
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), LoadObject<USkeletalMesh>(nullptr, MeshPath));
	ASSERT_EQ(Gun->BulletTypes.Num(), 2);
	EXPECT_EQ(Gun->BulletTypes[0].Get(), ABP_PlainBullet::StaticClass());
	EXPECT_EQ(Gun->BulletTypes[1].Get(), nullptr);
}

TEST_F(GunSaveDataTest, RecordCarriesAGunToAnotherGun)
{
	UGunComponent* Source = SpawnGun();
	Source->LoadSaveData(MakeRecord());
	// Changed after loading, so the next record must take the gun's present 2 rounds and not the 5
	// it was loaded with.
	Source->LoadedAmmo = 2;
	UGunComponent* Target = SpawnGun();
	Target->LoadSaveData(FGunComponentSaveData(Source));
	EXPECT_EQ(Describe(FGunComponentSaveData(Target)), Describe(FGunComponentSaveData(Source)));
	EXPECT_EQ(Target->LoadedAmmo, 2);
	EXPECT_EQ(Target->GetGunName(), FString("Blaster"));
}

TEST_F(GunSaveDataTest, NeverSetUpGunAndMissingAssetsComeBackEmpty)
{
	// A gun that was never set up has no mesh or animation class, and such empty references are
	// written as None.
	const FGunComponentSaveData Blank(SpawnGun());
	EXPECT_EQ(Blank.AnimClass, FString("None"));
	EXPECT_EQ(Blank.SkeletalMesh, FString("None"));
	UGunComponent* Gun = SpawnGun();
	Gun->LoadSaveData(Blank);
	EXPECT_FALSE(Gun->IsInitialized());

	FGunComponentSaveData Stale = MakeRecord();
	Stale.SkeletalMesh = TEXT("SkeletalMesh /Game/Gone/SK_Gone.SK_Gone");
	// Neither name gives a class, so no modifier object is made, yet both keep their place as null
	// classes. Saving again therefore writes None twice, and the lost name is not kept.
	Stale.ModifierTypes = {TEXT("Class /Script/Gone.GoneModifier"), TEXT("None")};
	Gun->LoadSaveData(Stale);
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), nullptr);
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	EXPECT_EQ(Gun->GetModifierClasses().Num(), 2);
	EXPECT_EQ(FGunComponentSaveData(Gun).ModifierTypes, (TArray<FString>{TEXT("None"), TEXT("None")}));
}

TEST(GunSaveDataNames, FullNamesLoadByThePathAfterTheFirstBlank)
{
	struct FCase
	{
		FString FullName;
		bool bLoads;
	};
	// The word before the first blank is ignored, so AnyWord works as well. With two blanks the
	// path itself begins with a blank and is not found, and with no blank at all there is no path
	// to load.
	const FCase Cases[] = {
	    {FString(TEXT("SkeletalMesh ")) + MeshPath, true},
	    {FString(TEXT("AnyWord ")) + MeshPath, true},
	    {FString(TEXT("SkeletalMesh  ")) + MeshPath, false},
	    {MeshPath, false},
	    {TEXT("None"), false},
	    {TEXT(""), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(LoadSavedObject<USkeletalMesh>(Case.FullName) != nullptr, Case.bLoads) << *Case.FullName;
	}
	// An object of another class than asked is none.
	EXPECT_EQ(LoadSavedObject<UTexture>(FString(TEXT("SkeletalMesh ")) + MeshPath), nullptr);
	EXPECT_EQ(LoadSavedClass(ABP_PlainBullet::StaticClass()->GetFullName()), ABP_PlainBullet::StaticClass());
}
