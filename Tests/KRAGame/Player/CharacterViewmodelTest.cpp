/*
 * Checks where the character's tick writes the gun-switch offset: into the view-model layer of the
 * active gun's material, or, once the gun view resolution scale is 0.5, into the draw-plane
 * material. The fixture starts a level under a game mode that names the blend layer, paints both
 * guns with a material holding that layer, and hands the player a plane material. The test then
 * runs frames and reads the parameters back from the dynamic instances.
 */
#include "CharacterTestWorld.h"
#include "Engine/SkeletalMesh.h"
#include "Guns/GunComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialLayersFunctions.h"
#include "UObject/AssetRegistry.h"

namespace
{
const TCHAR* const ViewmodelLayerPath = TEXT("/Game/Tests/Player/ML_TestViewmodel.ML_TestViewmodel");
// The game mode and the painted materials both load the layer by this path, so the layer the tick
// looks for is the one in the guns' stacks.
const TAssetRegistration<UMaterialFunctionMaterialLayerBlend>
    ViewmodelLayer(ViewmodelLayerPath, [](UMaterialFunctionMaterialLayerBlend& Layer)
                   { Layer.MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayerBlend; });
const FName GunSlot(TEXT("mat_gun"));
constexpr float SwitchOffset = 2.0f;

// A project whose guns' materials carry the view-model layer.
class ACharacterViewmodelTestGameMode : public ACharacterTestGameMode
{
	DECLARE_CLASS_BODY(ACharacterViewmodelTestGameMode, ACharacterTestGameMode)

public:
	ACharacterViewmodelTestGameMode()
	{
		ViewmodelPositionMaterialLayer = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, ViewmodelLayerPath);
	}
};
IMPLEMENT_CLASS(ACharacterViewmodelTestGameMode, "/Script/KRAGameTests")
} // namespace

class CharacterViewmodelTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		StartLevel(TEXT("/Game/Levels/PlayerTest"), ACharacterViewmodelTestGameMode::StaticClass());
		Player = Character();
		// A flat curve, so that the offset does not depend on when the tick falls.
		Player->GunSwitchVerticalOffset.EditorCurveData.Reset();
		Player->GunSwitchVerticalOffset.EditorCurveData.AddKey(0.0f, SwitchOffset);
		// Both guns get the layer, so a missing offset on the idle gun means that the tick passed
		// it over, not that its material had no place for one.
		for (UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
		{
			PaintWithViewmodelLayer(Gun);
		}
		PlaneMaterial = UMaterialInstanceDynamic::Create(NewObject<UMaterial>(Player), Player);
		Player->SetGunDrawPlaneMaterial(PlaneMaterial);
	}

	void PaintWithViewmodelLayer(UGunComponent* Gun) const
	{
		// The mesh goes on first: the slot name used below is looked up among the mesh's material
		// slots.
		Gun->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Guns/Meshes/SK_HandSetGun.SK_HandSetGun")));
		UMaterial* Layered = NewObject<UMaterial>(Player);
		FMaterialLayersFunctions Stack;
		Stack.AppendBlendedLayer();
		Stack.Blends[0] = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, ViewmodelLayerPath);
		Layered->SetMaterialLayers(Stack);
		Gun->SetMaterialByName(GunSlot, Layered);
	}

	// The offset the gun's view-model layer was last given; none when it was never set.
	static TOptional<FLinearColor> GetCameraPosOffset(const UGunComponent* Gun)
	{
		// The painted material is a plain UMaterial, so the cast gives null until a dynamic
		// instance has replaced it in the slot. Blend index 0 is the entry that
		// PaintWithViewmodelLayer filled.
		const auto* Material = Cast<UMaterialInstanceDynamic>(Gun->GetMaterial(Gun->GetMaterialIndex(GunSlot)));
		const FLinearColor* Offset = Material ? Material->GetVectorParameterValues().Find(
		                                            FMaterialParameterInfo(TEXT("CameraPosOffset"), BlendParameter, 0))
		                                      : nullptr;
		return Offset ? TOptional<FLinearColor>(*Offset) : TOptional<FLinearColor>();
	}

	ACharacterTestCharacter* Player = nullptr;
	UMaterialInstanceDynamic* PlaneMaterial = nullptr;
};

TEST_F(CharacterViewmodelTest, TickPutsTheSwitchOffsetOnTheActiveGunOrTheDrawPlane)
{
	RunFrame();
	const TOptional<FLinearColor> Direct = GetCameraPosOffset(Player->GetGunComponent());
	ASSERT_TRUE(Direct.has_value());
	// Drawn directly, the curve's 2 is multiplied by the non-retro scalar and lands in the second
	// component alone.
	EXPECT_EQ(*Direct, FLinearColor(0.0f, SwitchOffset * Player->GunSwitchVerticalOffsetNonRetroScalar, 0.0f, 1.0f));
	EXPECT_FALSE(GetCameraPosOffset(Player->GetSecondaryGunComponent()).has_value());
	EXPECT_FALSE(PlaneMaterial->GetScalarParameterValues().Contains(FMaterialParameterInfo(TEXT("VerticalOffset"))));

	Player->SwitchGun();
	Player->SetGunViewResolutionScale(0.5f);
	RunFrame();
	const TOptional<FLinearColor> Captured = GetCameraPosOffset(Player->GetSecondaryGunComponent());
	ASSERT_TRUE(Captured.has_value());
	// The captured gun is given an explicit zero, not left unset, while the plane carries the
	// plain 2 without the scalar.
	EXPECT_EQ(*Captured, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_EQ(PlaneMaterial->K2_GetScalarParameterValue(TEXT("VerticalOffset")), SwitchOffset);
}
