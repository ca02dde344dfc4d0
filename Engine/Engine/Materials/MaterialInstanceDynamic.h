#pragma once

#include "Materials/MaterialInstance.h"

// A material instance that game code makes at run time and whose parameters it changes.
class UMaterialInstanceDynamic : public UMaterialInstance
{
	DECLARE_CLASS_BODY(UMaterialInstanceDynamic, UMaterialInstance)

public:
	UMaterialInstanceDynamic();
	explicit UMaterialInstanceDynamic(const FObjectInitializer& Initializer);

	// An instance of the parent inside the outer (the transient package without one); made even without a parent.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
	                                        FName Name = NAME_None);

	void SetScalarParameterValue(FName ParameterName, float Value);
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);
	void SetTextureParameterValue(FName ParameterName, UTexture* Value);
	void SetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, float Value);
	void SetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value);
	void SetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, UTexture* Value);
	// The value in effect, or 0 (black) when the material has no such parameter.
	float K2_GetScalarParameterValue(FName ParameterName) const;
	FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;

	// Replaces this instance's overrides by the values the source's instance chain sets.
	void K2_CopyMaterialInstanceParameters(UMaterialInterface* Source, bool bQuickParametersOnly = false);
	// Replaces this instance's overrides by the source's own.
	void CopyParameterOverrides(UMaterialInstance* MaterialInstance);
	void ClearParameterValues();
};
