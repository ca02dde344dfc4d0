/*
 * Registers the concrete instance class for authored content; lookup and storage are inherited
 * from its bases.
 */
#include "Materials/MaterialInstanceConstant.h"

IMPLEMENT_CLASS(UMaterialInstanceConstant, "/Script/Engine")

UMaterialInstanceConstant::UMaterialInstanceConstant() : UMaterialInstanceConstant(*FObjectInitializer::GetCurrent()) {}

UMaterialInstanceConstant::UMaterialInstanceConstant(const FObjectInitializer& Initializer) : Super(Initializer) {}
