#pragma once

#include "CoreUObject.h"

class UTexture;

// What a material function is made for: a plain function, a layer of a layer stack, or the blend of a layer.
enum class EMaterialFunctionUsage : uint8
{
	Default,
	MaterialLayer,
	MaterialLayerBlend
};

// A reusable piece of material; as a layer or blend it brings its own parameters with their default values.
class UMaterialFunctionInterface : public UObject
{
	DECLARE_CLASS_BODY(UMaterialFunctionInterface, UObject)

public:
	UMaterialFunctionInterface();
	explicit UMaterialFunctionInterface(const FObjectInitializer& Initializer);

	EMaterialFunctionUsage GetMaterialFunctionUsage() const { return MaterialFunctionUsage; }

	UPROPERTY(EditAnywhere)
	EMaterialFunctionUsage MaterialFunctionUsage = EMaterialFunctionUsage::Default;
	// The values of the function's parameters where no material sets them.
	UPROPERTY(EditAnywhere)
	TMap<FName, float> ScalarParameterDefaults;
	UPROPERTY(EditAnywhere)
	TMap<FName, FLinearColor> VectorParameterDefaults;
	UPROPERTY(EditAnywhere)
	TMap<FName, TObjectPtr<UTexture>> TextureParameterDefaults;
};
