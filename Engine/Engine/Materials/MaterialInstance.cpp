/*
 * Finds an instance's base material by asking each parent in turn.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

IMPLEMENT_ABSTRACT_CLASS(UMaterialInstance, "/Script/Engine")

UMaterialInstance::UMaterialInstance() : UMaterialInstance(*FObjectInitializer::GetCurrent()) {}

UMaterialInstance::UMaterialInstance(const FObjectInitializer& Initializer) : Super(Initializer) {}

UMaterial* UMaterialInstance::GetMaterial()
{
	return Parent ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	// The cast picks the const overload; a chain that ends without a base material gives null.
	return Parent ? static_cast<const UMaterialInterface*>(Parent.Get())->GetMaterial() : nullptr;
}
