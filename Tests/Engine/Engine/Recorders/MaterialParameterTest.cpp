/*
 * Checks how a parameter is looked up along a chain: a dynamic instance, the authored instance
 * above it, the base material and the functions in the layer stack. SetUp builds the chain anew
 * for each test, so values set in one test don't reach another. The tests write to one object and
 * read through others, which shows what is inherited and that a write on an instance leaves its
 * parents alone. They also cover replacing the layer stack, copying overrides from one instance to
 * another, and texture parameters.
 */
#include "Engine/Texture.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

#include <gtest/gtest.h>

namespace
{
// A base material with a two-layer stack, an authored instance of it and a dynamic instance of that.
class MaterialParameterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		BaseLayer = NewObject<UMaterialFunctionMaterialLayer>();
		BaseLayer->ScalarParameterDefaults.Add(TEXT("Hue"), 0.1f);
		FresnelLayer = NewObject<UMaterialFunctionMaterialLayer>();
		FresnelLayer->ScalarParameterDefaults.Add(TEXT("Power"), 2.0f);
		FresnelLayer->VectorParameterDefaults.Add(TEXT("FresnelColor"), FLinearColor::Blue);
		FresnelBlend = NewObject<UMaterialFunctionMaterialLayerBlend>();
		FresnelBlend->ScalarParameterDefaults.Add(TEXT("Mix"), 0.3f);

		Base = NewObject<UMaterial>();
		Base->SetScalarParameterDefault(TEXT("Roughness"), 0.5f);
		Base->SetVectorParameterDefault(TEXT("Tint"), FLinearColor::Red);
		FMaterialLayersFunctions Layers;
		Layers.Layers[0] = BaseLayer;
		// A new stack already has layer 0, so the first append returns 1. There is one blend fewer
		// than there are layers: Blends[0] goes with layer 1.
		EXPECT_EQ(Layers.AppendBlendedLayer(), 1);
		Layers.Layers[1] = FresnelLayer;
		Layers.Blends[0] = FresnelBlend;
		// The stack is filled in before it is handed over, as Layers is a local that ends with
		// this method.
		Base->SetMaterialLayers(Layers);

		Authored = NewObject<UMaterialInstanceConstant>();
		Authored->Parent = Base;
		// Differs from the base's 0.5, so a lookup's result tells which object answered.
		Authored->SetScalarParameterDefault(TEXT("Roughness"), 0.7f);
		Dynamic = UMaterialInstanceDynamic::Create(Authored, nullptr);
	}

	UMaterialFunctionMaterialLayer* BaseLayer = nullptr;
	UMaterialFunctionMaterialLayer* FresnelLayer = nullptr;
	UMaterialFunctionMaterialLayerBlend* FresnelBlend = nullptr;
	UMaterial* Base = nullptr;
	UMaterialInstanceConstant* Authored = nullptr;
	UMaterialInstanceDynamic* Dynamic = nullptr;
};

TEST_F(MaterialParameterTest, ValuesComeFromTheNearestObjectThenTheLayerFunctions)
{
	// Both values are set on Dynamic alone. Power also has a default of 2.0 in FresnelLayer, which
	// Authored must go on seeing.
	Dynamic->SetScalarParameterValue(TEXT("Metallic"), 1.0f);
	Dynamic->SetScalarParameterValueByInfo(FMaterialParameterInfo(TEXT("Power"), LayerParameter, 1), 5.0f);
	struct FLookup
	{
		const UMaterialInterface* Material;
		FMaterialParameterInfo Info;
		// Asks for values overridden by an instance. An override on a parent instance counts, so
		// Dynamic still finds 0.7; the base's own 0.5 and a layer function's default don't.
		bool bOveriddenOnly;
		bool bFound;
		// Has to be 0 where bFound is false, because the loop starts from 0 and a failed lookup
		// must leave that in place.
		float Value;
	};
	// A bare name is a global parameter; the braced form adds the association and the index, and
	// all three must match. Power at layer 1 is 5.0 through Dynamic's override and 2.0 through
	// Authored, which falls back to FresnelLayer. At layer 0, or as a global, Power isn't found.
	// Mix belongs to a blend function, so it is found as blend 0 and not as layer 0.
	const FLookup Lookups[] = {
	    {Dynamic, TEXT("Roughness"), false, true, 0.7f},
	    {Authored, TEXT("Roughness"), false, true, 0.7f},
	    {Base, TEXT("Roughness"), false, true, 0.5f},
	    {Dynamic, TEXT("Metallic"), false, true, 1.0f},
	    {Authored, TEXT("Metallic"), false, false, 0.0f},
	    {Dynamic, TEXT("Missing"), false, false, 0.0f},
	    {Dynamic, TEXT("Roughness"), true, true, 0.7f},
	    {Base, TEXT("Roughness"), true, false, 0.0f},
	    {Dynamic, {TEXT("Power"), LayerParameter, 1}, false, true, 5.0f},
	    {Authored, {TEXT("Power"), LayerParameter, 1}, false, true, 2.0f},
	    {Authored, {TEXT("Power"), LayerParameter, 1}, true, false, 0.0f},
	    {Dynamic, {TEXT("Power"), LayerParameter, 0}, false, false, 0.0f},
	    {Dynamic, {TEXT("Hue"), LayerParameter, 0}, false, true, 0.1f},
	    {Dynamic, {TEXT("Mix"), BlendParameter, 0}, false, true, 0.3f},
	    {Dynamic, {TEXT("Mix"), LayerParameter, 0}, false, false, 0.0f},
	    {Dynamic, TEXT("Power"), false, false, 0.0f},
	};
	for (const FLookup& Lookup : Lookups)
	{
		// The rows share the same two expectations, so without this a failure wouldn't tell which
		// row it came from.
		SCOPED_TRACE(testing::Message() << *Lookup.Material->GetClass()->GetName() << " "
		                                << *Lookup.Info.Name.ToString() << " "
		                                << static_cast<int>(Lookup.Info.Association) << " " << Lookup.Info.Index
		                                << (Lookup.bOveriddenOnly ? " overridden only" : ""));
		float Value = 0.0f;
		EXPECT_EQ(Lookup.Material->GetScalarParameterValue(Lookup.Info, Value, Lookup.bOveriddenOnly), Lookup.bFound);
		EXPECT_FLOAT_EQ(Value, Lookup.Value);
	}
}

TEST_F(MaterialParameterTest, DynamicGettersFallBackToTheParents)
{
	// Neither instance sets Tint yet, so this red is the base's default.
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Tint")), FLinearColor::Red);
	Dynamic->SetVectorParameterValue(TEXT("Tint"), FLinearColor::Green);
	Dynamic->SetVectorParameterValueByInfo(FMaterialParameterInfo(TEXT("FresnelColor"), LayerParameter, 1),
	                                       FLinearColor::Yellow);
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Tint")), FLinearColor::Green);
	// These getters have no found flag: a missing name gives black or 0. Code that must tell a
	// missing value from a real zero needs the getters that return bool.
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Missing")), FLinearColor::Black);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Missing")), 0.0f);
	FLinearColor Color;
	// Dynamic's yellow must not show here: Authored still reads the blue default of FresnelLayer.
	ASSERT_TRUE(
	    Authored->GetVectorParameterValue(FMaterialParameterInfo(TEXT("FresnelColor"), LayerParameter, 1), Color));
	EXPECT_EQ(Color, FLinearColor::Blue);
	ASSERT_TRUE(
	    Dynamic->GetVectorParameterValue(FMaterialParameterInfo(TEXT("FresnelColor"), LayerParameter, 1), Color));
	EXPECT_EQ(Color, FLinearColor::Yellow);
	EXPECT_EQ(Dynamic->GetParent(), Authored);
	// GetParent goes up one step, while GetMaterial follows the parents to the base material at
	// the end of the chain.
	EXPECT_EQ(Dynamic->GetMaterial(), Base);
}

TEST_F(MaterialParameterTest, LayerIndicesFollowTheStackInEffect)
{
	const UMaterialFunction* Plain = NewObject<UMaterialFunction>();
	EXPECT_EQ(FresnelBlend->GetMaterialFunctionUsage(), EMaterialFunctionUsage::MaterialLayerBlend);
	EXPECT_EQ(Plain->GetMaterialFunctionUsage(), EMaterialFunctionUsage::Default);
	// The association picks the list to search: layers or blends. A blend function sought among
	// the layers, or a search with the global association, gives INDEX_NONE even though the
	// function is in the stack.
	EXPECT_EQ(Dynamic->GetLayerParameterIndex(LayerParameter, FresnelLayer), 1);
	EXPECT_EQ(Dynamic->GetLayerParameterIndex(BlendParameter, FresnelBlend), 0);
	EXPECT_EQ(Dynamic->GetLayerParameterIndex(LayerParameter, FresnelBlend), INDEX_NONE);
	EXPECT_EQ(Dynamic->GetLayerParameterIndex(GlobalParameter, FresnelLayer), INDEX_NONE);

	// The dynamic instance gets a third layer of its own; the base keeps its stack.
	FMaterialLayersFunctions Layers;
	// Dynamic has no stack of its own yet, so this gives the base's two layers and the append
	// below returns 2.
	ASSERT_TRUE(Dynamic->GetMaterialLayers(Layers));
	UMaterialFunctionMaterialLayer* Extra = NewObject<UMaterialFunctionMaterialLayer>();
	Extra->ScalarParameterDefaults.Add(TEXT("Glow"), 4.0f);
	const int32 ExtraIndex = Layers.AppendBlendedLayer();
	Layers.Layers[ExtraIndex] = Extra;
	Dynamic->SetMaterialLayers(Layers);
	EXPECT_EQ(ExtraIndex, 2);
	float Glow = 0.0f;
	EXPECT_TRUE(Dynamic->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Glow"), LayerParameter, 2), Glow));
	EXPECT_FLOAT_EQ(Glow, 4.0f);
	EXPECT_FALSE(Base->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Glow"), LayerParameter, 2), Glow));
	// Overwrites the three layers in the local with the base's stack, which must still have two.
	ASSERT_TRUE(Base->GetMaterialLayers(Layers));
	EXPECT_EQ(Layers.GetLayerCount(), 2);

	// Layer 0 is the bottom of the stack and can't be removed, so the count stays at 2. Removing
	// layer 1 takes its blend and its layer state along, which leaves one layer, one state and no
	// blends.
	Layers.RemoveBlendedLayerAt(0);
	EXPECT_EQ(Layers.GetLayerCount(), 2);
	Layers.RemoveBlendedLayerAt(1);
	EXPECT_EQ(Layers.GetLayerCount(), 1);
	EXPECT_TRUE(Layers.Blends.IsEmpty());
	EXPECT_EQ(Layers.LayerStates.Num(), 1);
	EXPECT_FALSE(NewObject<UMaterial>()->GetMaterialLayers(Layers));
}

TEST_F(MaterialParameterTest, CopyingReplacesTheOverrides)
{
	UMaterialInstanceDynamic* Source = UMaterialInstanceDynamic::Create(Authored, nullptr);
	Source->SetScalarParameterValue(TEXT("Metallic"), 0.2f);
	Dynamic->SetScalarParameterValue(TEXT("Specular"), 0.9f);

	// The copy replaces and doesn't merge: Specular goes and Metallic alone remains.
	Dynamic->CopyParameterOverrides(Source);
	EXPECT_EQ(Dynamic->GetScalarParameterValues().Num(), 1);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Metallic")), 0.2f);

	// The source's whole instance chain is copied, the value nearest the source winning.
	Source->SetScalarParameterValue(TEXT("Roughness"), 0.8f);
	// Parented to Base, so Authored's values can reach it only by being copied. The two entries
	// are Metallic from Source and Roughness, where Source's 0.8 wins over Authored's 0.7; the
	// base's defaults aren't copied.
	UMaterialInstanceDynamic* Copy = UMaterialInstanceDynamic::Create(Base, nullptr);
	Copy->K2_CopyMaterialInstanceParameters(Source);
	EXPECT_EQ(Copy->GetScalarParameterValues().Num(), 2);
	EXPECT_FLOAT_EQ(Copy->GetScalarParameterValues().FindRef(TEXT("Roughness")), 0.8f);
	// The base has defaults but no overrides, so copying from it empties the map.
	Copy->K2_CopyMaterialInstanceParameters(Base);
	EXPECT_TRUE(Copy->GetScalarParameterValues().IsEmpty());

	// A null parent still gives an instance, but one whose parent chain ends without a base
	// material.
	const UMaterialInstanceDynamic* Orphan = UMaterialInstanceDynamic::Create(nullptr, nullptr);
	ASSERT_NE(Orphan, nullptr);
	EXPECT_EQ(Orphan->GetMaterial(), nullptr);
}

TEST_F(MaterialParameterTest, TexturesAreLookedUpAndCopiedAsTheOtherValuesAre)
{
	UTexture* Grain = NewObject<UTexture>();
	UTexture* Scratches = NewObject<UTexture>();
	UTexture* Rim = NewObject<UTexture>();
	// Added after SetUp has built the instances, so the lookups below also show that defaults are
	// read when asked for, not when an instance is made.
	Base->SetTextureParameterDefault(TEXT("Albedo"), Grain);
	FresnelLayer->TextureParameterDefaults.Add(TEXT("RimMask"), Rim);
	Dynamic->SetTextureParameterValue(TEXT("Detail"), Scratches);
	struct FLookup
	{
		const UMaterialInterface* Material;
		FMaterialParameterInfo Info;
		bool bOveriddenOnly;
		// Stands for both results: null means that the lookup must return false and leave Found
		// null.
		UTexture* Expected;
	};
	const FLookup Lookups[] = {
	    {Dynamic, TEXT("Albedo"), false, Grain},
	    {Dynamic, TEXT("Albedo"), true, nullptr},
	    {Dynamic, TEXT("Detail"), false, Scratches},
	    {Authored, TEXT("Detail"), false, nullptr},
	    {Dynamic, {TEXT("RimMask"), LayerParameter, 1}, false, Rim},
	    {Dynamic, {TEXT("RimMask"), LayerParameter, 0}, false, nullptr},
	};
	for (const FLookup& Lookup : Lookups)
	{
		SCOPED_TRACE(testing::Message() << *Lookup.Info.Name.ToString() << " " << Lookup.Info.Index);
		UTexture* Found = nullptr;
		EXPECT_EQ(Lookup.Material->GetTextureParameterValue(Lookup.Info, Found, Lookup.bOveriddenOnly),
		          Lookup.Expected != nullptr);
		EXPECT_EQ(Found, Lookup.Expected);
	}

	UMaterialInstanceDynamic* Copy = UMaterialInstanceDynamic::Create(Base, nullptr);
	Copy->CopyParameterOverrides(Dynamic);
	EXPECT_EQ(Copy->GetTextureParameterValues().FindRef(TEXT("Detail")).Get(), Scratches);
	// Empties the copy so that the last check can't pass on what the first copy left behind. Both
	// ways of copying have to carry textures.
	Copy->ClearParameterValues();
	EXPECT_TRUE(Copy->GetTextureParameterValues().IsEmpty());
	Copy->K2_CopyMaterialInstanceParameters(Dynamic);
	EXPECT_EQ(Copy->GetTextureParameterValues().FindRef(TEXT("Detail")).Get(), Scratches);
}
} // namespace
