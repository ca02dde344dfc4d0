/*
 * Gives a static mesh a collision box taken from the mesh's bounds. The box, its offset, the
 * material slots and the sockets are read from the current mesh on each call, so a new mesh needs
 * only the two notifications in SetStaticMesh.
 */
#include "Components/StaticMeshComponent.h"

#include "Collision/CollisionProfile.h"
#include "Engine/StaticMesh.h"

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine")

UStaticMeshComponent::UStaticMeshComponent() : UStaticMeshComponent(*FObjectInitializer::GetCurrent()) {}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	SetGenerateOverlapEvents(false);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (StaticMesh.Get() == NewMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	// Both notifications follow the assignment, so whatever they read through the getters comes
	// from the new mesh.
	OnMeshAssetChanged();
	OnCollisionShapeChanged(true);
	return true;
}

FCollisionShape UStaticMeshComponent::GetCollisionShape(float Inflation) const
{
	const UStaticMesh* Mesh = StaticMesh.Get();
	if (!Mesh || !Mesh->GetBoundingBox().IsValid)
	{
		return FCollisionShape::LineShape;
	}
	// Inflation is added after scaling, so it is not scaled itself: an extent of 50 at scale -2
	// with inflation 5 gives 105.
	const FVector Extent = Mesh->GetBoundingBox().GetExtent() * GetComponentScale().GetAbs() + FVector(Inflation);
	return FCollisionShape::MakeBox(Extent.ComponentMax(FVector::ZeroVector));
}

FVector UStaticMeshComponent::GetCollisionShapeLocalOffset() const
{
	const UStaticMesh* Mesh = StaticMesh.Get();
	return Mesh && Mesh->GetBoundingBox().IsValid ? Mesh->GetBoundingBox().GetCenter() : FVector::ZeroVector;
}

TArray<TPair<FName, UMaterialInterface*>> UStaticMeshComponent::GetMeshMaterialSlots() const
{
	const UStaticMesh* Mesh = StaticMesh.Get();
	return Mesh ? ToMaterialSlots(Mesh->StaticMaterials) : TArray<TPair<FName, UMaterialInterface*>>();
}

const TArray<FMeshSocket>* UStaticMeshComponent::GetMeshSockets() const
{
	const UStaticMesh* Mesh = StaticMesh.Get();
	return Mesh ? &Mesh->Sockets : nullptr;
}
