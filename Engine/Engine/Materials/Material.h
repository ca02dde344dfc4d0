#pragma once

#include "Materials/MaterialInterface.h"

// A base material: the parameters content gives it defaults for, and optionally a layer stack.
class UMaterial : public UMaterialInterface
{
	DECLARE_CLASS_BODY(UMaterial, UMaterialInterface)

public:
	UMaterial();
	explicit UMaterial(const FObjectInitializer& Initializer);

	UMaterial* GetMaterial() override { return this; }
	const UMaterial* GetMaterial() const override { return this; }
};
