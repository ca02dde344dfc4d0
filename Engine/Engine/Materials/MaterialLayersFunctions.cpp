/*
 * Keeps a layer stack in three arrays that are edited together, and hashes parameter keys.
 * Appending and removing touch all of them in one call, so Layers and LayerStates keep equal
 * lengths and Blends stays one shorter. Both lookups ask GetFunctions which array an association
 * means, and treat its null as not found.
 */
#include "Materials/MaterialLayersFunctions.h"

#include "Materials/MaterialFunctionInterface.h"

uint32 GetTypeHash(const FMaterialParameterInfo& Info)
{
	// Takes in each field that operator== compares, so equal keys hash alike.
	const uint32 AssociationAndIndex =
	    HashCombine(static_cast<uint32>(Info.Association), static_cast<uint32>(Info.Index));
	return HashCombine(GetTypeHash(Info.Name), AssociationAndIndex);
}

FMaterialLayersFunctions::FMaterialLayersFunctions()
{
	Layers.AddDefaulted();
	LayerStates.Add(true);
}

int32 FMaterialLayersFunctions::AppendBlendedLayer()
{
	const int32 LayerIndex = Layers.AddDefaulted();
	Blends.AddDefaulted();
	LayerStates.Add(true);
	return LayerIndex;
}

void FMaterialLayersFunctions::RemoveBlendedLayerAt(int32 Index)
{
	// Layer 0 has no blend, and its blend index would be -1, so it cannot be removed.
	if (Index < 1 || !Layers.IsValidIndex(Index))
	{
		return;
	}
	Layers.RemoveAt(Index);
	// Removing layer 2 takes out Blends[1].
	Blends.RemoveAt(Index - 1);
	LayerStates.RemoveAt(Index);
}

UMaterialFunctionInterface* FMaterialLayersFunctions::GetParameterFunction(EMaterialParameterAssociation Association,
                                                                           int32 Index) const
{
	const TArray<TObjectPtr<UMaterialFunctionInterface>>* Functions = GetFunctions(Association);
	return Functions && Functions->IsValidIndex(Index) ? (*Functions)[Index].Get() : nullptr;
}

int32 FMaterialLayersFunctions::GetLayerParameterIndex(EMaterialParameterAssociation Association,
                                                       const UMaterialFunctionInterface* LayerFunction) const
{
	const TArray<TObjectPtr<UMaterialFunctionInterface>>* Functions = GetFunctions(Association);
	// Empty slots hold null, so a null search would otherwise match one.
	if (!Functions || !LayerFunction)
	{
		return INDEX_NONE;
	}
	return Functions->IndexOfByPredicate([LayerFunction](const TObjectPtr<UMaterialFunctionInterface>& Function)
	                                     { return Function.Get() == LayerFunction; });
}

const TArray<TObjectPtr<UMaterialFunctionInterface>>*
FMaterialLayersFunctions::GetFunctions(EMaterialParameterAssociation Association) const
{
	switch (Association)
	{
	case LayerParameter:
		return &Layers;
	case BlendParameter:
		return &Blends;
	default:
		return nullptr;
	}
}
