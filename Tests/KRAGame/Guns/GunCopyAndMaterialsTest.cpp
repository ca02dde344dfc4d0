/*
 * Checks two things a gun does after it is generated: copying another gun and changing the
 * materials in its mesh slots. The copy tests compare ammunition, timers, stats and modifiers
 * before and after CopyGunFrom. The material tests follow a slot from its plain material to the
 * one dynamic instance that replaces it, whose parameters are then read back. The layer tests need
 * a game mode that names the Fresnel and view-model layers, and a layered material painted onto
 * the gun before the parameters are set.
 */
#include "Animation/AnimInstance.h"
#include "Blueprints/BP_KRAGGameMode.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GunGenTestWorld.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunComponent.h"
#include "Guns/GunGenManagerComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

namespace
{
const FName GunSlot(TEXT("mat_gun"));
const FName ElementSlot(TEXT("mat_element"));
// The registrations, the game mode and the fixture all use these paths, so they reach the same
// objects; layers are found in a stack by identity, not by name.
const TCHAR* const FresnelLayerPath = TEXT("/Game/Tests/Guns/ML_TestFresnel.ML_TestFresnel");
const TCHAR* const ViewmodelLayerPath = TEXT("/Game/Tests/Guns/ML_TestViewmodel.ML_TestViewmodel");

// Registered as static objects, before any test runs, so that the game mode's constructor can
// already load them. The empty callback leaves the asset at its defaults.
const TAssetRegistration<UMaterialFunctionMaterialLayerBlend> FresnelLayer(FresnelLayerPath,
                                                                           [](UMaterialFunctionMaterialLayerBlend&) {});
const TAssetRegistration<UMaterialFunctionMaterialLayerBlend>
    ViewmodelLayer(ViewmodelLayerPath, [](UMaterialFunctionMaterialLayerBlend&) {});

} // namespace

class GunCopyTest : public GunGenTestWorld
{
protected:
	bool IsReloading(const UGunComponent& Gun) const
	{
		return GetWorld()->GetTimerManager().IsTimerActive(Gun.ReloadTimerHandle);
	}

	// The shot makes room in the clip, as a full one refuses to reload. Fire is released before
	// the reload so that a held trigger does not shoot again when it ends. The gun is left one
	// round short with its reload running.
	void ShootAndReload(UGunComponent& Gun)
	{
		Gun.StartFire();
		Gun.StopFire();
		Gun.Reload();
	}
};

TEST_F(GunCopyTest, CopyOfAReloadingGunTakesItsAmmunitionAndCancelsTheOwnReload)
{
	UGunComponent* Source = GenerateGun(0, 4);
	UGunComponent* Target = GenerateGun(1, 5);
	ShootAndReload(*Source);
	ShootAndReload(*Target);
	ASSERT_TRUE(IsReloading(*Source) && IsReloading(*Target));
	// Counted only from here, so generating and firing add nothing and the copy must announce
	// itself exactly once.
	int32 TargetChanges = 0;
	Target->OnGunChanged.AddLambda([&TargetChanges](TWeakObjectPtr<UGunComponent>) { ++TargetChanges; });

	Target->CopyGunFrom(Source);

	ExpectSameGun(*Target, *Source);
	// The copy takes the count as it stands in the middle of the source's reload, one below a full
	// clip, and not the count the reload will lead to.
	EXPECT_EQ(Target->LoadedAmmo, Source->MaxLoadedAmmo - 1);
	EXPECT_FALSE(IsReloading(*Target));
	EXPECT_FALSE(Target->ReloadTimerHandle.IsValid());
	EXPECT_FALSE(Target->FireTimerHandle.IsValid());
	// Copying only reads the source, so its reload runs on.
	EXPECT_TRUE(IsReloading(*Source));
	EXPECT_EQ(TargetChanges, 1);

	// Turns the reload time into frames of 1/60 s, rounded up with one to spare: 1.5 s gives 91.
	// By then the target's reload would have ended too if it were still alive.
	RunFrames(FMath::CeilToInt(Source->ReloadTime * 60.0f) + 1);
	EXPECT_EQ(Source->LoadedAmmo, Source->MaxLoadedAmmo);
	EXPECT_EQ(Target->LoadedAmmo, Source->MaxLoadedAmmo - 1) << "the copy's own reload was cancelled";
}

TEST_F(GunCopyTest, CopiesOfAGoldenGunNeverGrow)
{
	UGunComponent* Original = GenerateGoldenGun(6);
	// The base stats hold the multiplier without modifiers; the golden modifier doubles it only in
	// the gun's current value.
	const float Generated = Original->GetBaseStats().DamageMultiplier;
	ASSERT_GT(Generated, 0.0f);
	ASSERT_EQ(Original->DamageMultiplier, 2.0f * Generated);
	UGunComponent* Copy = GenerateGun(2, 7);
	UGunComponent* CopyOfCopy = GenerateGoldenGun(8);

	// Copying the doubled value as the base would double it again at each step: 4 times the
	// generated value in the first copy and 8 in the copy of that copy. Repeating the round also
	// shows that a copy first drops the modifier it already has.
	for (int32 Round = 0; Round < 4; ++Round)
	{
		Copy->CopyGunFrom(Original);
		CopyOfCopy->CopyGunFrom(Copy);
	}
	// Closes the circle, so the original too has to survive being overwritten by a descendant of
	// itself.
	Original->CopyGunFrom(CopyOfCopy);

	for (const UGunComponent* Gun : {Copy, CopyOfCopy, Original})
	{
		// Exact comparison works here because doubling a float loses no precision.
		EXPECT_EQ(Gun->DamageMultiplier, 2.0f * Generated);
		EXPECT_EQ(Gun->GetBaseStats().DamageMultiplier, Generated);
	}
	ExpectSameGun(*CopyOfCopy, *Original);
	// Every copy applied its modifier once and reset the one before it once.
	EXPECT_EQ(UGunGenGoldenModifier::NumApplied - UGunGenGoldenModifier::NumReset, 3);
}

TEST_F(GunCopyTest, CopyFromItselfOrNothingChangesNothing)
{
	UGunComponent* Gun = GenerateGoldenGun(9);
	// A running reload and a missing round give a self-copy something to disturb; on an idle, full
	// gun a cancelled timer would go unnoticed.
	ShootAndReload(*Gun);
	const float DamageMultiplier = Gun->DamageMultiplier;
	const int32 LoadedAmmo = Gun->LoadedAmmo;
	// Kept as a pointer because resetting and reapplying the modifier would end in the same
	// numbers but with a new object.
	UGunModifier* Modifier = Gun->GetModifiers()[0];
	int32 Changes = 0;
	Gun->OnGunChanged.AddLambda([&Changes](TWeakObjectPtr<UGunComponent>) { ++Changes; });

	Gun->CopyGunFrom(Gun);
	Gun->CopyGunFrom(nullptr);

	EXPECT_EQ(Gun->DamageMultiplier, DamageMultiplier);
	EXPECT_EQ(Gun->LoadedAmmo, LoadedAmmo);
	ASSERT_EQ(Gun->GetModifiers().Num(), 1);
	EXPECT_EQ(Gun->GetModifiers()[0], Modifier);
	EXPECT_EQ(UGunGenGoldenModifier::NumReset, 0);
	EXPECT_TRUE(IsReloading(*Gun));
	EXPECT_EQ(Changes, 0);
}

TEST_F(GunCopyTest, EachSlotGetsOneDynamicMaterialOfItsOwn)
{
	UGunComponent* Gun = GenerateGun(0, 10);
	// The first call wraps the slot's material in a dynamic instance owned by the gun and puts it
	// into the slot. Later calls return that instance, so parameters already set on it are kept.
	UMaterialInstanceDynamic* GunMaterial = Gun->MakeDynamicMaterial(GunSlot);
	ASSERT_NE(GunMaterial, nullptr);
	EXPECT_EQ(GunMaterial->GetParent(), Gun->PrimaryMaterial.Get());
	EXPECT_EQ(GunMaterial->GetOuter(), Gun);
	EXPECT_EQ(GetSlotMaterial(*Gun, GunSlot), GunMaterial);
	EXPECT_EQ(Gun->MakeDynamicMaterial(GunSlot), GunMaterial);
	UMaterialInstanceDynamic* ElementMaterial = Gun->MakeDynamicMaterial(ElementSlot);
	ASSERT_NE(ElementMaterial, nullptr);
	EXPECT_NE(ElementMaterial, GunMaterial);
	EXPECT_EQ(ElementMaterial->GetParent(), Gun->SecondaryMaterial.Get());
	EXPECT_EQ(Gun->MakeDynamicMaterial(TEXT("mat_missing")), nullptr);

	// This gun gets the mesh, and with it the slot, but no material that an instance could take as
	// its parent.
	UGunComponent* Bare = SpawnGun();
	Bare->SetSkeletalMesh(Gun->GetSkeletalMeshAsset());
	EXPECT_EQ(Bare->MakeDynamicMaterial(GunSlot), nullptr) << "a slot without material";
	Bare->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Guns/Meshes/SK_Peashooter.SK_Peashooter")));
	EXPECT_EQ(Bare->MakeDynamicMaterial(GunSlot), nullptr) << "a model without the slot";
}

TEST_F(GunCopyTest, ElementMaterialGetsItsOwnEmissiveValuesBack)
{
	UGunComponent* Gun = GenerateGun(0, 11);
	UMaterialInterface* Element = Gun->SecondaryMaterial;
	ASSERT_NE(Element, nullptr);
	// With no dynamic instance in the slot there is nothing to restore, and the reset must not
	// create one.
	Gun->ResetElementMaterial();
	EXPECT_EQ(GetSlotMaterial(*Gun, ElementSlot), Element) << "no dynamic material is made here";

	// As an element modifier tints it.
	UMaterialInstanceDynamic* Tinted = Gun->MakeDynamicMaterial(ElementSlot);
	// The three values an element modifier changes; the reset has to bring back all of them.
	Tinted->SetVectorParameterValue(TEXT("EmissiveTint"), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	Tinted->SetScalarParameterValue(TEXT("EmissiveScalar"), 50.0f);
	Tinted->SetScalarParameterValue(TEXT("EmissiveRainbow"), 1.0f);
	Gun->ResetElementMaterial();

	FLinearColor ElementTint;
	float ElementScalar = 0.0f;
	float ElementRainbow = 0.0f;
	// The expected values are read from the parent material, so the test does not depend on what
	// the asset holds.
	ASSERT_TRUE(Element->GetVectorParameterValue(FMaterialParameterInfo(TEXT("EmissiveTint")), ElementTint));
	ASSERT_TRUE(Element->GetScalarParameterValue(FMaterialParameterInfo(TEXT("EmissiveScalar")), ElementScalar));
	ASSERT_TRUE(Element->GetScalarParameterValue(FMaterialParameterInfo(TEXT("EmissiveRainbow")), ElementRainbow));
	EXPECT_EQ(Tinted->K2_GetVectorParameterValue(TEXT("EmissiveTint")), ElementTint);
	EXPECT_EQ(Tinted->K2_GetScalarParameterValue(TEXT("EmissiveScalar")), ElementScalar);
	EXPECT_EQ(Tinted->K2_GetScalarParameterValue(TEXT("EmissiveRainbow")), ElementRainbow);
	// The reset writes the parent's values into the instance and leaves it in the slot, so
	// pointers to it stay current.
	EXPECT_EQ(GetSlotMaterial(*Gun, ElementSlot), Tinted);
}

// The game mode of a project whose guns' materials carry the Fresnel and view-model layers.
class AGunLayersTestGameMode : public ABP_KRAGGameMode
{
	DECLARE_CLASS_BODY(AGunLayersTestGameMode, ABP_KRAGGameMode)

public:
	AGunLayersTestGameMode()
	{
		FresnelMaterialLayer = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, FresnelLayerPath);
		ViewmodelPositionMaterialLayer = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, ViewmodelLayerPath);
	}
};
IMPLEMENT_CLASS(AGunLayersTestGameMode, "/Script/KRAGameTests")

struct FLayerCase
{
	// Becomes the suffix of the test's name, so it may hold only letters, digits and underscores,
	// unlike the free text of other case tables.
	const char* Name;
	// Decides which list is searched: layers for MaterialLayer, blends for MaterialLayerBlend,
	// neither for Default.
	EMaterialFunctionUsage Usage;
	// Where the Fresnel function sits in the stack: as layer 2, as the blend of layer 2, or not at all.
	EMaterialParameterAssociation Placement;
	EMaterialParameterAssociation ExpectedAssociation;
	// Blend i joins layer i + 1 to those below it, so the blend of layer 2 has index 1. INDEX_NONE
	// means that no parameter may be set.
	int32 ExpectedIndex;
};

// The last two rows fail for different reasons: one function is in the stack but is neither layer
// nor blend, the other has a fitting usage but is not in the stack.
const FLayerCase LayerCases[] = {
    {"LayerByItsLayerIndex", EMaterialFunctionUsage::MaterialLayer, LayerParameter, LayerParameter, 2},
    {"BlendByItsBlendIndex", EMaterialFunctionUsage::MaterialLayerBlend, BlendParameter, BlendParameter, 1},
    {"PlainFunctionSetsNothing", EMaterialFunctionUsage::Default, BlendParameter, GlobalParameter, INDEX_NONE},
    {"LayerNotInTheStackSetsNothing", EMaterialFunctionUsage::MaterialLayerBlend, GlobalParameter, GlobalParameter,
     INDEX_NONE},
};

class GunLayerParameterTest : public GunCopyTest, public ::testing::WithParamInterface<FLayerCase>
{
protected:
	UClass* GetGameModeClass() const override { return AGunLayersTestGameMode::StaticClass(); }

	void SetUp() override
	{
		GunCopyTest::SetUp();
		Fresnel = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, FresnelLayerPath);
		Viewmodel = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, ViewmodelLayerPath);
		Gun = GenerateGun(0, 12);
	}

	// The asset is shared by path between tests and each case changes its usage, so the usual
	// value is put back for those that follow.
	void TearDown() override
	{
		Fresnel->MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayerBlend;
		GunCopyTest::TearDown();
	}

	// Three layers with their two blends; the function goes where asked, a stranger fills the other places.
	void PaintGunWithLayers(UMaterialFunctionInterface* Function, EMaterialParameterAssociation Placement)
	{
		UMaterial* Layered = NewObject<UMaterial>(GetGameMode());
		FMaterialLayersFunctions Stack;
		// A new stack starts with its background layer alone; each append adds one layer and one
		// blend, which makes three and two.
		Stack.AppendBlendedLayer();
		Stack.AppendBlendedLayer();
		UMaterialFunctionMaterialLayerBlend* Stranger = NewObject<UMaterialFunctionMaterialLayerBlend>(GetGameMode());
		// Filled with a foreign function so that the search has to pass over an entry that does
		// not match, instead of taking the first one set.
		Stack.Layers[1] = Stranger;
		Stack.Blends[0] = Stranger;
		if (Placement == LayerParameter)
		{
			Stack.Layers[2] = Function;
		}
		else if (Placement == BlendParameter)
		{
			Stack.Blends[1] = Function;
		}
		Layered->SetMaterialLayers(Stack);
		Gun->SetMaterialByName(GunSlot, Layered);
	}

	UMaterialInstanceDynamic* GetDynamic(FName Slot) const
	{
		return Cast<UMaterialInstanceDynamic>(GetSlotMaterial(*Gun, Slot));
	}

	UMaterialFunctionMaterialLayerBlend* Fresnel = nullptr;
	UMaterialFunctionMaterialLayerBlend* Viewmodel = nullptr;
	UGunComponent* Gun = nullptr;
};

TEST_P(GunLayerParameterTest, FresnelParametersLandOnTheLayersAssociationAndIndex)
{
	const FLayerCase& Case = GetParam();
	Fresnel->MaterialFunctionUsage = Case.Usage;
	PaintGunWithLayers(Fresnel, Case.Placement);
	const FLinearColor Color(0.1f, 0.2f, 0.3f, 1.0f);
	UGunComponent::SetFresnelParameters(Gun, Color, 0.25f, 3.0f);

	const UMaterialInstanceDynamic* GunMaterial = GetDynamic(GunSlot);
	const UMaterialInstanceDynamic* ElementMaterial = GetDynamic(ElementSlot);
	ASSERT_TRUE(GunMaterial && ElementMaterial);
	// The slot still gets its dynamic instance, but a material without layers receives no
	// parameters.
	EXPECT_TRUE(ElementMaterial->GetScalarParameterValues().IsEmpty()) << "the element has no layers";
	if (Case.ExpectedIndex == INDEX_NONE)
	{
		EXPECT_TRUE(GunMaterial->GetVectorParameterValues().IsEmpty());
		EXPECT_TRUE(GunMaterial->GetScalarParameterValues().IsEmpty());
		return;
	}
	// Association and index are part of the key, so a value set under the right name on another
	// layer is not found.
	const auto Info = [&Case](const TCHAR* Name)
	{ return FMaterialParameterInfo(Name, Case.ExpectedAssociation, Case.ExpectedIndex); };
	// The exact counts rule out a second copy of the parameter, for instance a global one.
	EXPECT_EQ(GunMaterial->GetVectorParameterValues().Num(), 1);
	EXPECT_EQ(GunMaterial->GetVectorParameterValues().FindRef(Info(TEXT("FresnelColor"))), Color);
	EXPECT_EQ(GunMaterial->GetScalarParameterValues().Num(), 2);
	EXPECT_EQ(GunMaterial->GetScalarParameterValues().FindRef(Info(TEXT("FresnelBaseReflectFractionIn"))), 0.25f);
	EXPECT_EQ(GunMaterial->GetScalarParameterValues().FindRef(Info(TEXT("FresnelExponent"))), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunLayerParameterTest, ::testing::ValuesIn(LayerCases),
                         [](const ::testing::TestParamInfo<FLayerCase>& Info) { return Info.param.Name; });

// A plain test on the parameterized fixture: it has no parameter, so the fixture's SetUp and
// helpers must not call GetParam.
TEST_F(GunLayerParameterTest, ViewmodelOffsetIsSetOnlyForTheViewmodel)
{
	PaintGunWithLayers(Viewmodel, BlendParameter);
	const FMaterialParameterInfo Switch(TEXT("bIsViewmodel"), BlendParameter, 1);
	const FMaterialParameterInfo Offset(TEXT("CameraPosOffset"), BlendParameter, 1);

	UGunComponent::SetViewmodelParameters(Gun, true, FVector(1.0f, 2.0f, 3.0f));
	const UMaterialInstanceDynamic* GunMaterial = GetDynamic(GunSlot);
	ASSERT_NE(GunMaterial, nullptr);
	EXPECT_EQ(GunMaterial->GetScalarParameterValues().FindRef(Switch), 1.0f);
	EXPECT_EQ(GunMaterial->GetVectorParameterValues().FindRef(Offset), FLinearColor(1.0f, 2.0f, 3.0f, 1.0f));

	// The 9s would show if the offset were written. With the switch off only the switch changes,
	// and the offset of the earlier call remains in the same instance.
	UGunComponent::SetViewmodelParameters(Gun, false, FVector(9.0f, 9.0f, 9.0f));
	EXPECT_EQ(GunMaterial->GetScalarParameterValues().FindRef(Switch), 0.0f);
	EXPECT_EQ(GunMaterial->GetVectorParameterValues().FindRef(Offset), FLinearColor(1.0f, 2.0f, 3.0f, 1.0f));

	// Nothing is asserted: both calls just have to return when there is no gun.
	UGunComponent::SetViewmodelParameters(nullptr, true, FVector::ZeroVector);
	UGunComponent::SetFresnelParameters(nullptr, FLinearColor::White, 0.0f, 0.0f);
}
