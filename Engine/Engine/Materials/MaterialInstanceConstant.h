#pragma once

#include "Materials/MaterialInstance.h"

// A material instance authored as content: its overrides are set when the asset is built.
class UMaterialInstanceConstant : public UMaterialInstance
{
	DECLARE_CLASS_BODY(UMaterialInstanceConstant, UMaterialInstance)

public:
	UMaterialInstanceConstant();
	explicit UMaterialInstanceConstant(const FObjectInitializer& Initializer);
};
