/*
 * Registers the base material class; default construction borrows the current object initializer.
 */
#include "Materials/Material.h"

IMPLEMENT_CLASS(UMaterial, "/Script/Engine")

UMaterial::UMaterial() : UMaterial(*FObjectInitializer::GetCurrent()) {}

UMaterial::UMaterial(const FObjectInitializer& Initializer) : Super(Initializer) {}
