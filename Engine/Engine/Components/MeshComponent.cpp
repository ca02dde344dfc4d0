/*
 * Resolves a mesh's materials and sockets from two sources: overrides kept on the component and
 * the lists that subclasses return for their mesh asset. GetMaterial merges the two per slot, and
 * the other material methods build on it and on SetMaterial, so the asset's own list is never
 * written here. Socket queries go through FindSocket.
 */
#include "Components/MeshComponent.h"

#include "Engine/MeshSocket.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"

IMPLEMENT_ABSTRACT_CLASS(UMeshComponent, "/Script/Engine")

UMeshComponent::UMeshComponent() : UMeshComponent(*FObjectInitializer::GetCurrent()) {}

UMeshComponent::UMeshComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

int32 UMeshComponent::GetNumMaterials() const
{
	// Overrides may reach past the mesh's slots: 3 overrides on a mesh with 2 slots give 3.
	return FMath::Max(OverrideMaterials.Num(), GetMeshMaterialSlots().Num());
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	// A null override counts as none, so the mesh's own material shows through.
	if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
	{
		return OverrideMaterials[ElementIndex].Get();
	}
	const TArray<TPair<FName, UMaterialInterface*>> Slots = GetMeshMaterialSlots();
	return Slots.IsValidIndex(ElementIndex) ? Slots[ElementIndex].Value : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (ElementIndex >= OverrideMaterials.Num())
	{
		// Growing leaves null entries in between: index 3 on an empty list makes 4 entries, and 0
		// to 2 still show the mesh's materials.
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	OverrideMaterials[ElementIndex] = Material;
}

void UMeshComponent::SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material)
{
	const int32 ElementIndex = GetMaterialIndex(MaterialSlotName);
	if (ElementIndex != INDEX_NONE)
	{
		SetMaterial(ElementIndex, Material);
	}
}

// Names come from the mesh's slots alone, so an override past them cannot be found by name. Of
// equal names the first slot wins.
int32 UMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
	return GetMaterialSlotNames().Find(MaterialSlotName);
}

TArray<FName> UMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, UMaterialInterface*>& Slot : GetMeshMaterialSlots())
	{
		Names.Add(Slot.Key);
	}
	return Names;
}

TArray<UMaterialInterface*> UMeshComponent::GetMaterials() const
{
	TArray<UMaterialInterface*> Materials;
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		// Slots without material stay in the list as null, so positions match the element indices.
		Materials.Add(GetMaterial(ElementIndex));
	}
	return Materials;
}

UMaterialInstanceDynamic* UMeshComponent::CreateDynamicMaterialInstance(int32 ElementIndex,
                                                                        UMaterialInterface* SourceMaterial,
                                                                        FName OptionalName)
{
	if (SourceMaterial)
	{
		SetMaterial(ElementIndex, SourceMaterial);
	}
	// Read back through GetMaterial, so the mesh's own material is used when the slot has no
	// override.
	UMaterialInterface* Material = GetMaterial(ElementIndex);
	if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Material))
	{
		// A source that is itself dynamic also ends here and is used as it is, not wrapped in
		// another instance.
		return Existing;
	}
	if (!Material)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, this, OptionalName);
	SetMaterial(ElementIndex, Instance);
	return Instance;
}

void UMeshComponent::SetScalarParameterValueOnMaterials(FName ParameterName, float ParameterValue)
{
	// Creating an instance fills an index below the count, so the count stays the same during the
	// loop. Slots without material are skipped.
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		if (UMaterialInstanceDynamic* Instance = CreateDynamicMaterialInstance(ElementIndex))
		{
			Instance->SetScalarParameterValue(ParameterName, ParameterValue);
		}
	}
}

void UMeshComponent::SetVectorParameterValueOnMaterials(FName ParameterName, const FVector ParameterValue)
{
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		if (UMaterialInstanceDynamic* Instance = CreateDynamicMaterialInstance(ElementIndex))
		{
			Instance->SetVectorParameterValue(ParameterName, FLinearColor(ParameterValue));
		}
	}
}

FTransform UMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	const FMeshSocket* Socket = FindSocket(InSocketName);
	if (!Socket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FTransform SocketToComponent = Socket->GetSocketLocalTransform();
	// The left transform applies first: from socket to component, then from component to world.
	const FTransform SocketToWorld = SocketToComponent * GetComponentTransform();
	switch (TransformSpace)
	{
	case RTS_World:
		return SocketToWorld;
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		// Without an owner there is no actor space, and the world transform is returned.
		return Owner ? SocketToWorld.GetRelativeTransform(Owner->GetActorTransform()) : SocketToWorld;
	}
	default:
		return SocketToComponent;
	}
}

bool UMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return FindSocket(InSocketName) != nullptr;
}

TArray<FName> UMeshComponent::GetAllSocketNames() const
{
	TArray<FName> Names;
	if (const TArray<FMeshSocket>* Sockets = GetMeshSockets())
	{
		for (const FMeshSocket& Socket : *Sockets)
		{
			Names.Add(Socket.SocketName);
		}
	}
	return Names;
}

// Call it once the new mesh is in place, because the children are placed again right here.
void UMeshComponent::OnMeshAssetChanged()
{
	EmptyOverrideMaterials();
	for (USceneComponent* Child : GetAttachChildren())
	{
		Child->UpdateComponentToWorld();
	}
}

const FMeshSocket* UMeshComponent::FindSocket(FName InSocketName) const
{
	const TArray<FMeshSocket>* Sockets = GetMeshSockets();
	// Null both for a mesh without a socket list and for an unknown name.
	return Sockets ? FindMeshSocket(*Sockets, InSocketName) : nullptr;
}
