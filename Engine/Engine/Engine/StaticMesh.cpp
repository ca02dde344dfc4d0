/*
 * Registers the mesh class and defines its constructors and the material slot's; the default mesh
 * constructor forwards the current object initializer.
 */
#include "Engine/StaticMesh.h"

#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine")

UStaticMesh::UStaticMesh() : UStaticMesh(*FObjectInitializer::GetCurrent()) {}

UStaticMesh::UStaticMesh(const FObjectInitializer& Initializer) : Super(Initializer) {}

FStaticMaterial::FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName)
    : MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName)
{
}
