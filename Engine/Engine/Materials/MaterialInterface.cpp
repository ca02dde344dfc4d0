/*
 * Stores parameter values and an optional layer stack for materials and their instances, and
 * resolves what is in effect. The typed getters share one template that searches the parent chain
 * first and the defaults of layer functions last. Materials and instances keep their values in the
 * same maps, so the class of the object decides whether a value counts as a default or an
 * override. Getters return false and leave the output untouched when nothing is found.
 */
#include "Materials/MaterialInterface.h"

#include "Engine/Texture.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunctionInterface.h"

IMPLEMENT_ABSTRACT_CLASS(UMaterialInterface, "/Script/Engine")

UMaterialInterface::UMaterialInterface() : UMaterialInterface(*FObjectInitializer::GetCurrent()) {}

UMaterialInterface::UMaterialInterface(const FObjectInitializer& Initializer) : Super(Initializer) {}

bool UMaterialInterface::GetScalarParameterValue(const FMaterialParameterInfo& ParameterInfo, float& OutValue,
                                                 bool bOveriddenOnly) const
{
	return FindParameterValue(&UMaterialInterface::ScalarParameterValues,
	                          &UMaterialFunctionInterface::ScalarParameterDefaults, ParameterInfo, OutValue,
	                          bOveriddenOnly);
}

bool UMaterialInterface::GetVectorParameterValue(const FMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
                                                 bool bOveriddenOnly) const
{
	return FindParameterValue(&UMaterialInterface::VectorParameterValues,
	                          &UMaterialFunctionInterface::VectorParameterDefaults, ParameterInfo, OutValue,
	                          bOveriddenOnly);
}

bool UMaterialInterface::GetTextureParameterValue(const FMaterialParameterInfo& ParameterInfo, UTexture*& OutValue,
                                                  bool bOveriddenOnly) const
{
	// The map holds TObjectPtr values, and the template needs its output to have exactly that
	// type, so the raw pointer is filled in afterwards.
	TObjectPtr<UTexture> Found;
	if (!FindParameterValue(&UMaterialInterface::TextureParameterValues,
	                        &UMaterialFunctionInterface::TextureParameterDefaults, ParameterInfo, Found,
	                        bOveriddenOnly))
	{
		return false;
	}
	OutValue = Found.Get();
	return true;
}

void UMaterialInterface::SetScalarParameterDefault(const FMaterialParameterInfo& ParameterInfo, float Value)
{
	ScalarParameterValues.Add(ParameterInfo, Value);
}

void UMaterialInterface::SetVectorParameterDefault(const FMaterialParameterInfo& ParameterInfo,
                                                   const FLinearColor& Value)
{
	VectorParameterValues.Add(ParameterInfo, Value);
}

void UMaterialInterface::SetTextureParameterDefault(const FMaterialParameterInfo& ParameterInfo, UTexture* Value)
{
	TextureParameterValues.Add(ParameterInfo, Value);
}

bool UMaterialInterface::GetMaterialLayers(FMaterialLayersFunctions& OutLayers) const
{
	for (const UMaterialInterface* Material = this; Material; Material = Material->GetParentInterface())
	{
		// The nearest stack wins as a whole; stacks along the chain are never merged.
		if (Material->bHasMaterialLayers)
		{
			OutLayers = Material->MaterialLayers;
			return true;
		}
	}
	return false;
}

void UMaterialInterface::SetMaterialLayers(const FMaterialLayersFunctions& InLayers)
{
	MaterialLayers = InLayers;
	// The flag, not the content, marks a stack as set, so even an empty one hides the parent's.
	bHasMaterialLayers = true;
}

int32 UMaterialInterface::GetLayerParameterIndex(EMaterialParameterAssociation Association,
                                                 const UMaterialFunctionInterface* LayerFunction) const
{
	FMaterialLayersFunctions Layers;
	return GetMaterialLayers(Layers) ? Layers.GetLayerParameterIndex(Association, LayerFunction) : INDEX_NONE;
}

// The template can stay in this source file because it is private and its callers are the getters
// above.
template <typename ValueType>
bool UMaterialInterface::FindParameterValue(TMap<FMaterialParameterInfo, ValueType> UMaterialInterface::*Values,
                                            TMap<FName, ValueType> UMaterialFunctionInterface::*LayerDefaults,
                                            const FMaterialParameterInfo& ParameterInfo, ValueType& OutValue,
                                            bool bOveriddenOnly) const
{
	for (const UMaterialInterface* Material = this; Material; Material = Material->GetParentInterface())
	{
		// The base material's values are defaults, so the search stops before reading them. If
		// only the material sets a scalar, a normal lookup finds it and an overrides-only lookup
		// returns false.
		if (bOveriddenOnly && Material->IsA<UMaterial>())
		{
			break;
		}
		if (const ValueType* Value = (Material->*Values).Find(ParameterInfo))
		{
			OutValue = *Value;
			return true;
		}
	}
	FMaterialLayersFunctions Layers;
	// Global parameters belong to no layer, and testing for them first avoids copying the stack.
	if (bOveriddenOnly || ParameterInfo.Association == GlobalParameter || !GetMaterialLayers(Layers))
	{
		return false;
	}
	const UMaterialFunctionInterface* Function =
	    Layers.GetParameterFunction(ParameterInfo.Association, ParameterInfo.Index);
	// Defaults are keyed by name alone, so a function used at places 0 and 2 gives the same
	// default at both, while values set on a material are kept per place.
	const ValueType* Default = Function ? (Function->*LayerDefaults).Find(ParameterInfo.Name) : nullptr;
	if (!Default)
	{
		return false;
	}
	OutValue = *Default;
	return true;
}
