#pragma once

#include "Components/PrimitiveComponent.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
struct FMeshSocket;

// A primitive that shows a mesh.
class UMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS_BODY(UMeshComponent, UPrimitiveComponent)

public:
	UMeshComponent();
	explicit UMeshComponent(const FObjectInitializer& Initializer);

	// Materials by slot: the override set on the component, else the mesh's material for the slot.
	virtual int32 GetNumMaterials() const;
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
	// Overrides the slot's material; an index past the slots grows the overrides.
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	void SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material);
	// INDEX_NONE for a name the mesh has no slot for.
	int32 GetMaterialIndex(FName MaterialSlotName) const;
	TArray<FName> GetMaterialSlotNames() const;
	bool IsMaterialSlotNameValid(FName MaterialSlotName) const
	{
		return GetMaterialIndex(MaterialSlotName) != INDEX_NONE;
	}
	TArray<UMaterialInterface*> GetMaterials() const;
	void EmptyOverrideMaterials() { OverrideMaterials.Empty(); }
	// Puts a dynamic instance of the slot's material into the slot. With a source material, the source goes into
	// the slot first, so every call with a source makes a new instance of it, even when the slot already holds
	// one made from that source; without one, a slot holding a dynamic instance keeps it and returns it. Null for
	// a slot without material.
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex,
	                                                        UMaterialInterface* SourceMaterial = nullptr,
	                                                        FName OptionalName = NAME_None);
	// Sets the parameter on every slot, turning the slots' materials into dynamic instances first.
	void SetScalarParameterValueOnMaterials(FName ParameterName, float ParameterValue);
	void SetVectorParameterValueOnMaterials(FName ParameterName, const FVector ParameterValue);

	// Rendering switches, recorded.
	void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }
	void SetOnlyOwnerSee(bool bNewOnlyOwnerSee) { bOnlyOwnerSee = bNewOnlyOwnerSee; }
	void SetOwnerNoSee(bool bNewOwnerNoSee) { bOwnerNoSee = bNewOwnerNoSee; }

	// A socket's transform is its place in the mesh composed with the component's; a name the mesh has no socket
	// for gives the component's own transform.
	FTransform GetSocketTransform(FName InSocketName,
	                              ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override;
	TArray<FName> GetAllSocketNames() const;

	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;
	bool CastShadow = true;
	bool bOnlyOwnerSee = false;
	bool bOwnerNoSee = false;

protected:
	// The mesh asset's material slots, as (slot name, material) in slot order, and its sockets; none without a mesh.
	virtual TArray<TPair<FName, UMaterialInterface*>> GetMeshMaterialSlots() const { return {}; }
	virtual const TArray<FMeshSocket>* GetMeshSockets() const { return nullptr; }
	// The slots of a mesh asset's material list, whose entries name their slot and their material.
	template <typename MaterialType>
	static TArray<TPair<FName, UMaterialInterface*>> ToMaterialSlots(const TArray<MaterialType>& Materials)
	{
		TArray<TPair<FName, UMaterialInterface*>> Slots;
		for (const MaterialType& Material : Materials)
		{
			Slots.Add({Material.MaterialSlotName, Material.MaterialInterface.Get()});
		}
		return Slots;
	}
	// A new mesh brings its own materials and sockets: the overrides go and attached children move to the new
	// sockets.
	void OnMeshAssetChanged();

private:
	const FMeshSocket* FindSocket(FName InSocketName) const;
};
