#pragma once

#include "Engine/DataAsset.h"
#include "Styling/SlateBrush.h"

class UGunAnimInstance;
class UMaterialInterface;
class USkeletalMesh;

// How a gun model looks: its mesh, its picture for the HUD, its animation and the materials of its two slots.
UCLASS(BlueprintType)
class UGunDisplayData : public UDataAsset
{
	DECLARE_CLASS_BODY(UGunDisplayData, UDataAsset)

public:
	// Its slots "mat_gun" and "mat_element" and its sockets are addressed by name; a model may lack any of them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USkeletalMesh> GunBaseMesh;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlateBrush UIPreview;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UGunAnimInstance> AnimClass;
	// One of them is drawn for slot "mat_gun".
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UMaterialInterface>> PrimaryMaterials;
	// The material of slot "mat_element".
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UMaterialInterface> ElementalMaterial;
};
