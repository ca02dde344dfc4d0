#include "Animation/AnimInstance.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/Texture.h"
#include "Framework/KRAGSaveGame.h"
#include "GunGenTestWorld.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/BulletBase.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
const TCHAR* const SteelPath = TEXT("/Game/Guns/Materials/M_GunSteel.M_GunSteel");
const TCHAR* const StandardMeshPath = TEXT("/Game/Guns/Meshes/SK_StandardGun.SK_StandardGun");
// A path with a blank in it, as content may name its assets.
const TCHAR* const TwoWordsPath = TEXT("/Game/Tests/Guns/M_Two Words.M_Two Words");
const TCHAR* const PreviewPath = TEXT("/Game/Tests/Guns/T_GunPreview.T_GunPreview");

const TAssetRegistration<UMaterial> TwoWordsMaterial(TwoWordsPath, [](UMaterial&) {});
const TAssetRegistration<UTexture> PreviewTexture(PreviewPath, [](UTexture&) {});

struct FObjectLoadCase
{
	const char* Name;
	const TCHAR* FullName;
	// The path of the material expected; none for a string that must load nothing.
	const TCHAR* ExpectedPath;
};

const FObjectLoadCase ObjectLoadCases[] = {
    {"Empty", TEXT(""), nullptr},
    {"NoneLoadsNothing", TEXT("None"), nullptr},
    {"TypeAndPath", TEXT("Material /Game/Guns/Materials/M_GunSteel.M_GunSteel"), SteelPath},
    {"TypeWordIsNotTrusted", TEXT("Whatever /Game/Guns/Materials/M_GunSteel.M_GunSteel"), SteelPath},
    {"PathWithoutType", TEXT("/Game/Guns/Materials/M_GunSteel.M_GunSteel"), nullptr},
    {"PathAfterTheFirstBlank", TEXT("Material /Game/Tests/Guns/M_Two Words.M_Two Words"), TwoWordsPath},
    {"TwoBlanksInARow", TEXT("Material  /Game/Guns/Materials/M_GunSteel.M_GunSteel"), nullptr},
    {"WrongClass", TEXT("SkeletalMesh /Game/Guns/Meshes/SK_StandardGun.SK_StandardGun"), nullptr},
    {"MissingAsset", TEXT("Material /Game/Guns/Materials/M_Gone.M_Gone"), nullptr},
    {"ClassIsNoAsset", TEXT("Class /Script/KRAGame.GunComponent"), nullptr},
};

class SavedObjectLoadTest : public ::testing::TestWithParam<FObjectLoadCase>
{
};

TEST_P(SavedObjectLoadTest, LoadsOnlyAnObjectOfTheAskedClassAtThePathAfterTheFirstBlank)
{
	const FObjectLoadCase& Case = GetParam();
	UMaterialInterface* Expected =
	    Case.ExpectedPath ? LoadObject<UMaterialInterface>(nullptr, Case.ExpectedPath) : nullptr;
	ASSERT_TRUE(!Case.ExpectedPath || Expected);
	EXPECT_EQ(LoadSavedObject<UMaterialInterface>(FString(Case.FullName)), Expected);
}

INSTANTIATE_TEST_SUITE_P(GunSaveData, SavedObjectLoadTest, ::testing::ValuesIn(ObjectLoadCases),
                         [](const ::testing::TestParamInfo<FObjectLoadCase>& Info) { return Info.param.Name; });

struct FClassLoadCase
{
	const char* Name;
	FString FullName;
	UClass* (*Load)(const FString&);
	UClass* Expected;
};

template <typename T> UClass* LoadAs(const FString& FullName)
{
	return LoadSavedClass<T>(FullName).Get();
}

TEST(SavedClassLoadTest, AClassLoadsOnlyAsItsOwnKind)
{
	const FString Bullet = ABP_PlainBullet::StaticClass()->GetFullName();
	const FString Modifier = UGunGenGoldenModifier::StaticClass()->GetFullName();
	const FClassLoadCase Cases[] = {
	    {"BulletAsBullet", Bullet, &LoadAs<ABulletBase>, ABP_PlainBullet::StaticClass()},
	    {"ModifierAsModifier", Modifier, &LoadAs<UGunModifier>, UGunGenGoldenModifier::StaticClass()},
	    {"ModifierAsBullet", Modifier, &LoadAs<ABulletBase>, nullptr},
	    {"BulletAsModifier", Bullet, &LoadAs<UGunModifier>, nullptr},
	    {"BulletAsAnimation", Bullet, &LoadAs<UAnimInstance>, nullptr},
	    {"AnyClass", Bullet, &LoadSavedObject<UClass>, ABP_PlainBullet::StaticClass()},
	    {"None", TEXT("None"), &LoadSavedObject<UClass>, nullptr},
	    {"UnknownClass", TEXT("Class /Script/KRAGame.NoSuchBullet"), &LoadAs<ABulletBase>, nullptr},
	    {"AssetIsNoClass", FString(TEXT("Material ")) + SteelPath, &LoadSavedObject<UClass>, nullptr},
	};
	for (const FClassLoadCase& Case : Cases)
	{
		EXPECT_EQ(Case.Load(Case.FullName), Case.Expected) << Case.Name;
	}
}
} // namespace

class GunSaveDataTest : public GunGenTestWorld
{
protected:
	// Through the run save on disk and back, into a fresh gun.
	UGunComponent* RestoreThroughSaveFile(const UGunComponent& Gun)
	{
		auto* Save = Cast<UKRAGSaveGame>(UGameplayStatics::CreateSaveGameObject(UKRAGSaveGame::StaticClass()));
		Save->FirstGun = FGunComponentSaveData(&Gun);
		EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Save, KRAGame::SaveFileSlotName, 0));
		EXPECT_TRUE(std::filesystem::exists(SavedDirectory.SaveGamePath(KRAGame::SaveFileSlotName.ToStdString())));
		const auto* Loaded = Cast<UKRAGSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0));
		EXPECT_NE(Loaded, nullptr);
		UGunComponent* Fresh = SpawnGun();
		if (Loaded)
		{
			Fresh->LoadSaveData(Loaded->FirstGun);
		}
		return Fresh;
	}

	void Shoot(UGunComponent& Gun)
	{
		Gun.StartFire();
		Gun.StopFire();
	}
};

TEST_F(GunSaveDataTest, RecordNamesTheGunsObjectsAndKeepsTheStatsBeforeTheModifiers)
{
	UGunComponent* Gun = GenerateGoldenGun(21);
	Shoot(*Gun);
	const FGunComponentSaveData Record(Gun);

	EXPECT_EQ(Record.DamageMultiplier, Gun->GetBaseStats().DamageMultiplier);
	EXPECT_EQ(Record.DamageMultiplier * 2.0f, Gun->DamageMultiplier);
	EXPECT_EQ(Record.LoadedAmmo, Gun->MaxLoadedAmmo - 1);
	EXPECT_EQ(Record.UnloadedAmmo, Gun->UnloadedAmmo);
	EXPECT_EQ(Record.PointValue, Gun->GunPoints);
	EXPECT_EQ(Record.SkeletalMesh, FString(TEXT("SkeletalMesh ")) + StandardMeshPath);
	EXPECT_EQ(Record.AnimClass, FString(TEXT("BlueprintGeneratedClass "
	                                         "/Game/Guns/Animations/ABP_SimpleGun.ABP_SimpleGun_C")));
	EXPECT_EQ(Record.ModifierTypes, TArray<FString>{TEXT("Class /Script/KRAGameTests.GunGenGoldenModifier")});
	ASSERT_EQ(Record.BulletTypes.Num(), 1);
	EXPECT_EQ(Record.BulletTypes[0], Gun->BulletTypes[0]->GetFullName());
	EXPECT_EQ(Record.Material, Gun->PrimaryMaterial->GetFullName());
	EXPECT_EQ(Record.SecondaryMaterial, FString(TEXT("Material /Game/Guns/Materials/M_GunElement.M_GunElement")));
	EXPECT_EQ(Record.UIPreviewResourceObject, FString(TEXT("None")));
}

TEST_F(GunSaveDataTest, GunsComeBackFromTheSaveFileAsTheyWereGenerated)
{
	struct FCase
	{
		const char* Name;
		int32 ArchetypeIndex;
		bool bGolden;
	};
	const FCase Cases[] = {{"Pistol", 0, false}, {"Rifle", 1, false}, {"Shotgun", 2, false}, {"Golden", 0, true}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGunComponent* Original = Case.bGolden ? GenerateGoldenGun(30) : GenerateGun(Case.ArchetypeIndex, 31);
		Shoot(*Original);
		Original->UIPreview.SetResourceObject(LoadObject<UTexture>(nullptr, PreviewPath));
		const FGunStats Generated = Original->GetBaseStats();
		const float ShownDamage = Original->DamageMultiplier;

		// Three floors and a save-and-quit: the run carries the gun through a record each time.
		const UGunComponent* Restored = Original;
		for (int32 Round = 0; Round < 4; ++Round)
		{
			Restored = RestoreThroughSaveFile(*Restored);
			ExpectSameGun(*Restored, *Original);
		}
		EXPECT_TRUE(Restored->GetBaseStats() == Generated);
		EXPECT_EQ(Restored->DamageMultiplier, ShownDamage);
		EXPECT_EQ(Restored->UIPreview.GetResourceObject(), LoadObject<UTexture>(nullptr, PreviewPath));
	}
	EXPECT_EQ(UGunGenGoldenModifier::NumApplied, 5) << "the generated gun and each restored one applied it once";
}

TEST_F(GunSaveDataTest, NeverGeneratedGunRestoresAsOne)
{
	FGunComponentSaveData Record(SpawnGun());
	EXPECT_EQ(Record.AnimClass, FString(TEXT("None")));
	EXPECT_EQ(Record.SkeletalMesh, FString(TEXT("None")));
	// A bare gun may still carry a multiplier; the old modifier's reset must not act on it.
	Record.DamageMultiplier = 3.0f;
	UGunComponent* Gun = GenerateGoldenGun(40);
	ASSERT_TRUE(Gun->IsInitialized());
	int32 Changes = 0;
	Gun->OnGunChanged.AddLambda([&Changes](TWeakObjectPtr<UGunComponent>) { ++Changes; });

	Gun->LoadSaveData(Record);

	EXPECT_FALSE(Gun->IsInitialized());
	EXPECT_EQ(Gun->AnimClass.Get(), nullptr);
	EXPECT_EQ(Gun->GetAnimInstance(), nullptr);
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), nullptr);
	EXPECT_TRUE(Gun->BulletTypes.IsEmpty());
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	EXPECT_EQ(Gun->DamageMultiplier, 3.0f) << "the old modifier came off before the record's stats went on";
	EXPECT_EQ(UGunGenGoldenModifier::NumReset, 1);
	EXPECT_EQ(Changes, 1);
}

TEST_F(GunSaveDataTest, ForeignOrMissingNamesBecomeEmptyEntriesThatFiringSkips)
{
	UGunComponent* Source = GenerateGun(0, 50);
	FGunComponentSaveData Record(Source);
	const FString Bullet = Record.BulletTypes[0];
	const FString Golden = UGunGenGoldenModifier::StaticClass()->GetFullName();
	Record.BulletTypes = {Bullet, TEXT("None"), Golden, TEXT("Class /Script/KRAGame.NoSuchBullet"), TEXT("")};
	Record.ModifierTypes = {Bullet, Golden, TEXT("garbage")};
	Record.AnimClass = Bullet;
	Record.SkeletalMesh = Record.Material;
	Record.Material = FString(TEXT("SkeletalMesh ")) + StandardMeshPath;
	Record.SecondaryMaterial = TEXT("Material /Game/Guns/Materials/M_Gone.M_Gone");
	Record.UIPreviewResourceObject = Golden;
	Record.NumProjectiles = 5;
	Record.LoadedAmmo = 3;
	Record.bAutomatic = false;
	Record.FireRate = 0.0f;

	UGunComponent* Gun = SpawnGun();
	Gun->LoadSaveData(Record);

	const TArray<TSubclassOf<ABulletBase>> ExpectedBullets = {Source->BulletTypes[0], nullptr, nullptr, nullptr,
	                                                          nullptr};
	EXPECT_EQ(Gun->BulletTypes, ExpectedBullets);
	const TArray<TSubclassOf<UGunModifier>> ExpectedModifiers = {nullptr, UGunGenGoldenModifier::StaticClass(),
	                                                             nullptr};
	EXPECT_EQ(Gun->GetModifierClasses(), ExpectedModifiers);
	ASSERT_EQ(Gun->GetModifiers().Num(), 1);
	EXPECT_TRUE(Gun->GetModifiers()[0]->IsA<UGunGenGoldenModifier>());
	EXPECT_EQ(Gun->AnimClass.Get(), nullptr);
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Gun->PrimaryMaterial.Get(), nullptr);
	EXPECT_EQ(Gun->SecondaryMaterial.Get(), nullptr);
	EXPECT_EQ(Gun->UIPreview.GetResourceObject(), nullptr);

	TArray<TWeakObjectPtr<ABulletBase>> Fired;
	Gun->OnFired.AddLambda([&Fired](TArray<TWeakObjectPtr<ABulletBase>> Bullets) { Fired = Bullets; });
	Shoot(*Gun);
	ASSERT_EQ(Fired.Num(), 1) << "one of the five projectiles has a bullet class";
	EXPECT_EQ(Fired[0]->GetClass(), Source->BulletTypes[0].Get());
	EXPECT_EQ(Gun->LoadedAmmo, 2);
}

TEST_F(GunSaveDataTest, EditedSaveFileCannotSlipAForeignClassIntoTheGun)
{
	UGunComponent* Original = GenerateGoldenGun(70);
	auto* Save = Cast<UKRAGSaveGame>(UGameplayStatics::CreateSaveGameObject(UKRAGSaveGame::StaticClass()));
	Save->FirstGun = FGunComponentSaveData(Original);
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, KRAGame::SaveFileSlotName, 0));
	const std::filesystem::path File = SavedDirectory.SaveGamePath(KRAGame::SaveFileSlotName.ToStdString());
	std::stringstream Text;
	Text << std::ifstream(File).rdbuf();
	std::string Edited = Text.str();
	// Each name is swapped for one of an object that exists, but is of another kind.
	const std::pair<FString, FString> Swaps[] = {
	    {UGunGenGoldenModifier::StaticClass()->GetFullName(), UKRAGSaveGame::StaticClass()->GetFullName()},
	    {Original->BulletTypes[0]->GetFullName(), Save->FirstGun.AnimClass},
	    {Save->FirstGun.SkeletalMesh, Save->FirstGun.SecondaryMaterial},
	};
	for (const auto& [From, To] : Swaps)
	{
		const size_t At = Edited.find(From.ToStdString());
		ASSERT_NE(At, std::string::npos) << From.ToStdString();
		Edited.replace(At, From.Len(), To.ToStdString());
	}
	std::ofstream(File, std::ios::trunc) << Edited;

	const auto* Loaded = Cast<UKRAGSaveGame>(UGameplayStatics::LoadGameFromSlot(KRAGame::SaveFileSlotName, 0));
	ASSERT_NE(Loaded, nullptr);
	UGunComponent* Gun = SpawnGun();
	Gun->LoadSaveData(Loaded->FirstGun);

	EXPECT_EQ(Gun->GetModifierClasses(), TArray<TSubclassOf<UGunModifier>>{nullptr});
	EXPECT_TRUE(Gun->GetModifiers().IsEmpty());
	EXPECT_EQ(Gun->BulletTypes, TArray<TSubclassOf<ABulletBase>>{nullptr});
	EXPECT_EQ(Gun->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Gun->GetGunName(), Original->GetGunName()) << "what was not edited comes back";
	EXPECT_TRUE(Gun->GetBaseStats() == Original->GetBaseStats());
	EXPECT_EQ(Gun->DamageMultiplier, Original->GetBaseStats().DamageMultiplier) << "no modifier was applied";

	TArray<TWeakObjectPtr<ABulletBase>> Fired;
	Gun->OnFired.AddLambda([&Fired](TArray<TWeakObjectPtr<ABulletBase>> Bullets) { Fired = Bullets; });
	const int32 LoadedAmmo = Gun->LoadedAmmo;
	Shoot(*Gun);
	EXPECT_TRUE(Fired.IsEmpty());
	EXPECT_EQ(Gun->LoadedAmmo, LoadedAmmo - 1) << "the shot is taken, without a bullet";
}
