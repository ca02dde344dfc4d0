#pragma once

#include "CoreUObject.h"

class UMaterialFunctionInterface;

// Where a material parameter lives: in one layer of the stack, in the blend of one layer, or in the material itself.
enum EMaterialParameterAssociation : uint8
{
	LayerParameter,
	BlendParameter,
	GlobalParameter
};

// Names a parameter of a material; a layer or blend parameter also gives its index in the stack's layers or blends.
struct FMaterialParameterInfo
{
	FMaterialParameterInfo() = default;
	FMaterialParameterInfo(FName InName, EMaterialParameterAssociation InAssociation = GlobalParameter,
	                       int32 InIndex = INDEX_NONE)
	    : Name(InName), Association(InAssociation), Index(InIndex)
	{
	}
	FMaterialParameterInfo(const TCHAR* InName, EMaterialParameterAssociation InAssociation = GlobalParameter,
	                       int32 InIndex = INDEX_NONE)
	    : FMaterialParameterInfo(FName(InName), InAssociation, InIndex)
	{
	}

	bool operator==(const FMaterialParameterInfo& Other) const = default;

	FName Name;
	EMaterialParameterAssociation Association = GlobalParameter;
	int32 Index = INDEX_NONE;
};

uint32 GetTypeHash(const FMaterialParameterInfo& Info);

// A material's layer stack. It starts with its background layer; every layer above it has a blend, Blends[i - 1]
// for layer i. Layer parameters are indexed by their layer, blend parameters by their blend.
struct FMaterialLayersFunctions
{
	FMaterialLayersFunctions();

	// Adds an empty layer with an empty blend on top and returns the layer's index.
	int32 AppendBlendedLayer();
	// Removes a layer above the background together with its blend; other indices do nothing.
	void RemoveBlendedLayerAt(int32 Index);
	int32 GetLayerCount() const { return Layers.Num(); }
	// The layer or blend function that parameters of that association and index belong to.
	UMaterialFunctionInterface* GetParameterFunction(EMaterialParameterAssociation Association, int32 Index) const;
	// The index of the function among the layers or blends; INDEX_NONE when the stack does not hold it.
	int32 GetLayerParameterIndex(EMaterialParameterAssociation Association,
	                             const UMaterialFunctionInterface* LayerFunction) const;

	TArray<TObjectPtr<UMaterialFunctionInterface>> Layers;
	TArray<TObjectPtr<UMaterialFunctionInterface>> Blends;
	// Whether each layer is shown.
	TArray<bool> LayerStates;

private:
	const TArray<TObjectPtr<UMaterialFunctionInterface>>* GetFunctions(EMaterialParameterAssociation Association) const;
};
