/*
 * Registers the material function class, whose default constructor delegates to the one taking an
 * initializer.
 */
#include "Materials/MaterialFunction.h"

IMPLEMENT_CLASS(UMaterialFunction, "/Script/Engine")

UMaterialFunction::UMaterialFunction() : UMaterialFunction(*FObjectInitializer::GetCurrent()) {}

UMaterialFunction::UMaterialFunction(const FObjectInitializer& Initializer) : Super(Initializer) {}
