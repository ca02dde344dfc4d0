#pragma once

#include "Materials/MaterialFunction.h"

// The blend that lays one layer of a stack over the layers below it.
class UMaterialFunctionMaterialLayerBlend : public UMaterialFunction
{
	DECLARE_CLASS_BODY(UMaterialFunctionMaterialLayerBlend, UMaterialFunction)

public:
	UMaterialFunctionMaterialLayerBlend();
	explicit UMaterialFunctionMaterialLayerBlend(const FObjectInitializer& Initializer);
};
