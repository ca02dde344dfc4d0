#pragma once

#include "Components/MeshComponent.h"

class UStaticMesh;

// Shows a static mesh and collides as its bounding box. Blocks everything as world-static geometry by default
// and raises no overlap events; without a mesh it has no collision.
class UStaticMeshComponent : public UMeshComponent
{
	DECLARE_CLASS_BODY(UStaticMeshComponent, UMeshComponent)

public:
	UStaticMeshComponent();
	explicit UStaticMeshComponent(const FObjectInitializer& Initializer);

	// True when the mesh changed.
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh.Get(); }

	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

protected:
	FVector GetCollisionShapeLocalOffset() const override;

	// Materials and sockets come from the mesh.
	TArray<TPair<FName, UMaterialInterface*>> GetMeshMaterialSlots() const override;
	const TArray<FMeshSocket>* GetMeshSockets() const override;

private:
	TObjectPtr<UStaticMesh> StaticMesh;
};
