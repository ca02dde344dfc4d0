#pragma once

#include "Materials/MaterialFunctionInterface.h"

// A material function asset; content sets what it is used for.
class UMaterialFunction : public UMaterialFunctionInterface
{
	DECLARE_CLASS_BODY(UMaterialFunction, UMaterialFunctionInterface)

public:
	UMaterialFunction();
	explicit UMaterialFunction(const FObjectInitializer& Initializer);
};
