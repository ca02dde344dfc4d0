#pragma once

#include "CoreUObject.h"
#include "Engine/MeshSocket.h"
#include "Math/BoxSphereBounds.h"

class UMaterialInterface;

struct FSkeletalMaterial
{
	FSkeletalMaterial() = default;
	explicit FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None);

	TObjectPtr<UMaterialInterface> MaterialInterface;
	FName MaterialSlotName;
};

// A skinned mesh asset: its material slots, its sockets and its bounds. Bones and poses are not kept.
class USkeletalMesh : public UObject
{
	DECLARE_CLASS_BODY(USkeletalMesh, UObject)

public:
	USkeletalMesh();
	explicit USkeletalMesh(const FObjectInitializer& Initializer);

	const FMeshSocket* FindSocket(FName InSocketName) const { return FindMeshSocket(Sockets, InSocketName); }
	FBoxSphereBounds GetBounds() const { return ImportedBounds; }
	void SetImportedBounds(const FBoxSphereBounds& InBounds) { ImportedBounds = InBounds; }

	// In slot order.
	UPROPERTY(EditAnywhere)
	TArray<FSkeletalMaterial> Materials;
	UPROPERTY(EditAnywhere)
	TArray<FMeshSocket> Sockets;

private:
	FBoxSphereBounds ImportedBounds;
};
