/*
 * Creates material instances at run time and changes, reads back and copies their parameter
 * overrides. Setters by name wrap the name in a parameter info and pass it to the ByInfo setters,
 * which write the maps inherited from UMaterialInterface. Reads go through the inherited lookup,
 * so they also see values of the parents. Both copy methods empty the maps first and leave the
 * parent as it is.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "Engine/Texture.h"

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine")

UMaterialInstanceDynamic::UMaterialInstanceDynamic() : UMaterialInstanceDynamic(*FObjectInitializer::GetCurrent()) {}

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& Initializer) : Super(Initializer) {}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
                                                           FName Name)
{
	UObject* Outer = InOuter ? InOuter : GetTransientPackage();
	UMaterialInstanceDynamic* Instance =
	    NewObject<UMaterialInstanceDynamic>(Outer, UMaterialInstanceDynamic::StaticClass(), Name);
	// The parent is linked after construction; if it is null, lookups see only what is set on this
	// instance.
	Instance->Parent = ParentMaterial;
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	SetScalarParameterValueByInfo(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	SetVectorParameterValueByInfo(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetTextureParameterValue(FName ParameterName, UTexture* Value)
{
	SetTextureParameterValueByInfo(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, float Value)
{
	// Add replaces the value under an equal key, so setting 1 and then 2 leaves one entry holding
	// 2.
	ScalarParameterValues.Add(ParameterInfo, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo,
                                                             const FLinearColor& Value)
{
	VectorParameterValues.Add(ParameterInfo, Value);
}

void UMaterialInstanceDynamic::SetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo,
                                                              UTexture* Value)
{
	TextureParameterValues.Add(ParameterInfo, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
	// The lookup leaves its output alone when it finds nothing, so this starting value becomes the
	// result.
	float Value = 0.0f;
	GetScalarParameterValue(FMaterialParameterInfo(ParameterName), Value);
	return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
	FLinearColor Value = FLinearColor::Black;
	GetVectorParameterValue(FMaterialParameterInfo(ParameterName), Value);
	return Value;
}

void UMaterialInstanceDynamic::K2_CopyMaterialInstanceParameters(UMaterialInterface* Source, bool)
{
	ClearParameterValues();
	// Walk from the base towards the source, so the value nearest the source wins.
	TArray<const UMaterialInstance*> Chain;
	// The cast gives null at the base material and ends the walk, so the material's own defaults
	// are not copied as overrides.
	for (const UMaterialInstance* Instance = Cast<UMaterialInstance>(Source); Instance;
	     Instance = Cast<const UMaterialInstance>(Instance->GetParent()))
	{
		Chain.Insert(Instance, 0);
	}
	// If the parent instance sets a scalar to 1 and the source sets it to 3, the chain is parent,
	// source, and the later Add leaves 3.
	for (const UMaterialInstance* Instance : Chain)
	{
		for (const auto& [Info, Value] : Instance->GetScalarParameterValues())
		{
			ScalarParameterValues.Add(Info, Value);
		}
		for (const auto& [Info, Value] : Instance->GetVectorParameterValues())
		{
			VectorParameterValues.Add(Info, Value);
		}
		for (const auto& [Info, Value] : Instance->GetTextureParameterValues())
		{
			TextureParameterValues.Add(Info, Value);
		}
	}
}

void UMaterialInstanceDynamic::CopyParameterOverrides(UMaterialInstance* MaterialInstance)
{
	// Clearing comes before the null check, so a null source still removes the old overrides.
	ClearParameterValues();
	if (!MaterialInstance)
	{
		return;
	}
	// Only the source's own maps are taken; values it inherits from its parents are left out,
	// unlike in the chain copy above.
	ScalarParameterValues = MaterialInstance->GetScalarParameterValues();
	VectorParameterValues = MaterialInstance->GetVectorParameterValues();
	TextureParameterValues = MaterialInstance->GetTextureParameterValues();
}

void UMaterialInstanceDynamic::ClearParameterValues()
{
	ScalarParameterValues.Empty();
	VectorParameterValues.Empty();
	TextureParameterValues.Empty();
}
