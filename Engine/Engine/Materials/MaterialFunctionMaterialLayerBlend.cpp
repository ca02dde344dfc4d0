/*
 * Registers the layer blend class, whose constructor replaces the inherited Default usage with
 * MaterialLayerBlend once the base part is built.
 */
#include "Materials/MaterialFunctionMaterialLayerBlend.h"

IMPLEMENT_CLASS(UMaterialFunctionMaterialLayerBlend, "/Script/Engine")

UMaterialFunctionMaterialLayerBlend::UMaterialFunctionMaterialLayerBlend()
    : UMaterialFunctionMaterialLayerBlend(*FObjectInitializer::GetCurrent())
{
}

UMaterialFunctionMaterialLayerBlend::UMaterialFunctionMaterialLayerBlend(const FObjectInitializer& Initializer)
    : Super(Initializer)
{
	MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayerBlend;
}
