/*
 * Registers the common base of material functions as abstract; its default constructor passes on
 * the initializer currently in use.
 */
#include "Materials/MaterialFunctionInterface.h"

IMPLEMENT_ABSTRACT_CLASS(UMaterialFunctionInterface, "/Script/Engine")

UMaterialFunctionInterface::UMaterialFunctionInterface() : UMaterialFunctionInterface(*FObjectInitializer::GetCurrent())
{
}

UMaterialFunctionInterface::UMaterialFunctionInterface(const FObjectInitializer& Initializer) : Super(Initializer) {}
