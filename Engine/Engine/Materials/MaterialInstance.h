#pragma once

#include "Materials/MaterialInterface.h"

// A material made from a parent: it overrides some of the parent's parameter values and may bring its own layer
// stack; everything else is the parent's.
class UMaterialInstance : public UMaterialInterface
{
	DECLARE_CLASS_BODY(UMaterialInstance, UMaterialInterface)

public:
	UMaterialInstance();
	explicit UMaterialInstance(const FObjectInitializer& Initializer);

	UMaterial* GetMaterial() override;
	const UMaterial* GetMaterial() const override;
	UMaterialInterface* GetParent() const { return Parent.Get(); }

	UPROPERTY(EditAnywhere)
	TObjectPtr<UMaterialInterface> Parent;

protected:
	const UMaterialInterface* GetParentInterface() const override { return Parent.Get(); }
};
