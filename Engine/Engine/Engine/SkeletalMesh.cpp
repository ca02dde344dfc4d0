/*
 * Constructs mesh assets and their material slots. The mesh's default constructor dereferences the
 * current object initializer, so one must be in force when it runs.
 */
#include "Engine/SkeletalMesh.h"

#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(USkeletalMesh, "/Script/Engine")

FSkeletalMaterial::FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName)
    : MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName)
{
}

USkeletalMesh::USkeletalMesh() : USkeletalMesh(*FObjectInitializer::GetCurrent()) {}

USkeletalMesh::USkeletalMesh(const FObjectInitializer& Initializer) : Super(Initializer) {}
