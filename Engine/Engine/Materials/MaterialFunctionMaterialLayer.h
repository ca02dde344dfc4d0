#pragma once

#include "Materials/MaterialFunction.h"

// A layer of a material layer stack.
class UMaterialFunctionMaterialLayer : public UMaterialFunction
{
	DECLARE_CLASS_BODY(UMaterialFunctionMaterialLayer, UMaterialFunction)

public:
	UMaterialFunctionMaterialLayer();
	explicit UMaterialFunctionMaterialLayer(const FObjectInitializer& Initializer);
};
