/*
 * Registers the layer function class, whose constructor replaces the inherited Default usage with
 * MaterialLayer once the base part is built.
 */
#include "Materials/MaterialFunctionMaterialLayer.h"

IMPLEMENT_CLASS(UMaterialFunctionMaterialLayer, "/Script/Engine")

UMaterialFunctionMaterialLayer::UMaterialFunctionMaterialLayer()
    : UMaterialFunctionMaterialLayer(*FObjectInitializer::GetCurrent())
{
}

UMaterialFunctionMaterialLayer::UMaterialFunctionMaterialLayer(const FObjectInitializer& Initializer)
    : Super(Initializer)
{
	MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayer;
}
