#pragma once

#include "CoreUObject.h"
#include "Engine/MeshSocket.h"
#include "Math/Box.h"
#include "Math/BoxSphereBounds.h"

class UMaterialInterface;

struct FStaticMaterial
{
	FStaticMaterial() = default;
	explicit FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None);

	TObjectPtr<UMaterialInterface> MaterialInterface;
	FName MaterialSlotName;
};

// A mesh asset. Only its bounds are kept: they are also its simple collision, a box in the mesh's own frame.
class UStaticMesh : public UObject
{
	DECLARE_CLASS_BODY(UStaticMesh, UObject)

public:
	UStaticMesh();
	explicit UStaticMesh(const FObjectInitializer& Initializer);

	void SetBoundingBox(const FBox& InBoundingBox) { BoundingBox = InBoundingBox; }
	FBox GetBoundingBox() const { return BoundingBox; }
	FBoxSphereBounds GetBounds() const { return FBoxSphereBounds(BoundingBox); }

	// Materials and sockets: the slots in slot order, and points placed in the mesh's frame.
	const FMeshSocket* FindSocket(FName InSocketName) const { return FindMeshSocket(Sockets, InSocketName); }

	UPROPERTY(EditAnywhere)
	TArray<FStaticMaterial> StaticMaterials;
	UPROPERTY(EditAnywhere)
	TArray<FMeshSocket> Sockets;

private:
	// Invalid, so without collision, until set.
	FBox BoundingBox;
};
