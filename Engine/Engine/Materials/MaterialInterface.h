#pragma once

#include "CoreUObject.h"
#include "Materials/MaterialLayersFunctions.h"

class UMaterial;
class UTexture;

// A material or an instance of one. Nothing is rendered; parameter values are kept so that game code reads back
// what it set. A value is looked up on the object, then along its parents to the base material, then, for a layer
// or blend parameter, among the defaults of the layer function at that place in the stack in effect.
class UMaterialInterface : public UObject
{
	DECLARE_CLASS_BODY(UMaterialInterface, UObject)

public:
	UMaterialInterface();
	explicit UMaterialInterface(const FObjectInitializer& Initializer);

	// The base material at the root of the parent chain.
	virtual UMaterial* GetMaterial() { return nullptr; }
	virtual const UMaterial* GetMaterial() const { return nullptr; }

	// With bOveriddenOnly, only values that instances set count.
	bool GetScalarParameterValue(const FMaterialParameterInfo& ParameterInfo, float& OutValue,
	                             bool bOveriddenOnly = false) const;
	bool GetVectorParameterValue(const FMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
	                             bool bOveriddenOnly = false) const;
	bool GetTextureParameterValue(const FMaterialParameterInfo& ParameterInfo, UTexture*& OutValue,
	                              bool bOveriddenOnly = false) const;

	// Content's values: a material's parameter defaults, an instance constant's overrides.
	void SetScalarParameterDefault(const FMaterialParameterInfo& ParameterInfo, float Value);
	void SetVectorParameterDefault(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value);
	void SetTextureParameterDefault(const FMaterialParameterInfo& ParameterInfo, UTexture* Value);
	// The values set on this object itself.
	const TMap<FMaterialParameterInfo, float>& GetScalarParameterValues() const { return ScalarParameterValues; }
	const TMap<FMaterialParameterInfo, FLinearColor>& GetVectorParameterValues() const { return VectorParameterValues; }
	const TMap<FMaterialParameterInfo, TObjectPtr<UTexture>>& GetTextureParameterValues() const
	{
		return TextureParameterValues;
	}

	// The layer stack in effect: this object's own, else its parent's; false when there is none.
	bool GetMaterialLayers(FMaterialLayersFunctions& OutLayers) const;
	void SetMaterialLayers(const FMaterialLayersFunctions& InLayers);
	// The index of a layer or blend function in the stack in effect; INDEX_NONE without it.
	int32 GetLayerParameterIndex(EMaterialParameterAssociation Association,
	                             const UMaterialFunctionInterface* LayerFunction) const;

protected:
	// The next object along the parent chain; none for a base material.
	virtual const UMaterialInterface* GetParentInterface() const { return nullptr; }

	TMap<FMaterialParameterInfo, float> ScalarParameterValues;
	TMap<FMaterialParameterInfo, FLinearColor> VectorParameterValues;
	TMap<FMaterialParameterInfo, TObjectPtr<UTexture>> TextureParameterValues;

private:
	template <typename ValueType>
	bool FindParameterValue(TMap<FMaterialParameterInfo, ValueType> UMaterialInterface::*Values,
	                        TMap<FName, ValueType> UMaterialFunctionInterface::*LayerDefaults,
	                        const FMaterialParameterInfo& ParameterInfo, ValueType& OutValue,
	                        bool bOveriddenOnly) const;

	FMaterialLayersFunctions MaterialLayers;
	bool bHasMaterialLayers = false;
};
