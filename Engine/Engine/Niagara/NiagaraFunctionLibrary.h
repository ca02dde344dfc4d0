#pragma once

#include "Engine/AttachLocation.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Niagara/NiagaraComponent.h"

class UNiagaraSystem;
class USceneComponent;

// Spawns particle systems for game code: each call makes a new component, null when there is no system.
class UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UNiagaraFunctionLibrary, UBlueprintFunctionLibrary)

public:
	// The component belongs to the world itself, at the given world transform.
	static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
	                                                FVector Location, FRotator Rotation = FRotator::ZeroRotator,
	                                                FVector Scale = FVector::OneVector, bool bAutoDestroy = true,
	                                                bool bAutoActivate = true,
	                                                ENCPoolMethod PoolingMethod = ENCPoolMethod::None,
	                                                bool bPreCullCheck = true);
	// The component belongs to the actor it is attached to, so it ends with that actor.
	static UNiagaraComponent* SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent,
	                                              FName AttachPointName, FVector Location, FRotator Rotation,
	                                              EAttachLocation::Type LocationType, bool bAutoDestroy,
	                                              bool bAutoActivate = true,
	                                              ENCPoolMethod PoolingMethod = ENCPoolMethod::None,
	                                              bool bPreCullCheck = true);
};
