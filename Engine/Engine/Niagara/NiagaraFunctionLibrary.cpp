/*
 * Spawns effect components in two ways, at a world transform or attached to another component.
 * Both check their input first, then create and configure the component, place it, and only then
 * register and start it. Without a system or a world they return null before anything is created.
 */
#include "Niagara/NiagaraFunctionLibrary.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UNiagaraFunctionLibrary, "/Script/Niagara")

namespace
{
// Sets the flags and the asset while the component is still inactive, so SetAsset does not start
// it.
UNiagaraComponent* CreateSystemComponent(UObject* Outer, UNiagaraSystem* SystemTemplate, bool bAutoDestroy,
                                         bool bAutoActivate, ENCPoolMethod PoolingMethod)
{
	UNiagaraComponent* Component = NewObject<UNiagaraComponent>(Outer);
	Component->bAutoActivate = bAutoActivate;
	// With a duration of 0 no timer completes the system, so the component lasts until it is
	// deactivated or destroyed by other means.
	Component->bAutoDestroy = bAutoDestroy;
	Component->PoolingMethod = PoolingMethod;
	Component->SetAsset(SystemTemplate);
	return Component;
}

// Expects a configured and placed component, since activation reads its asset and starts the
// duration at once.
void StartSystemComponent(UNiagaraComponent* Component)
{
	Component->RegisterComponent();
	if (Component->bAutoActivate)
	{
		// Without auto-activation the caller gets a registered component and starts it with
		// Activate.
		Component->Activate(true);
	}
}
} // namespace

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject,
                                                                  UNiagaraSystem* SystemTemplate, FVector Location,
                                                                  FRotator Rotation, FVector Scale, bool bAutoDestroy,
                                                                  bool bAutoActivate, ENCPoolMethod PoolingMethod, bool)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!SystemTemplate || !World)
	{
		return nullptr;
	}
	UNiagaraComponent* Component =
	    CreateSystemComponent(World, SystemTemplate, bAutoDestroy, bAutoActivate, PoolingMethod);
	// FTransform takes the rotation before the location, unlike this function's own parameters.
	Component->SetWorldTransform(FTransform(Rotation, Location, Scale));
	StartSystemComponent(Component);
	return Component;
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAttached(UNiagaraSystem* SystemTemplate,
                                                                USceneComponent* AttachToComponent,
                                                                FName AttachPointName, FVector Location,
                                                                FRotator Rotation, EAttachLocation::Type LocationType,
                                                                bool bAutoDestroy, bool bAutoActivate,
                                                                ENCPoolMethod PoolingMethod, bool)
{
	UWorld* World = AttachToComponent ? AttachToComponent->GetWorld() : nullptr;
	if (!SystemTemplate || !World)
	{
		return nullptr;
	}
	AActor* Owner = AttachToComponent->GetOwner();
	// A component without an owning actor falls back to the world as outer.
	UObject* Outer = Owner ? static_cast<UObject*>(Owner) : World;
	UNiagaraComponent* Component =
	    CreateSystemComponent(Outer, SystemTemplate, bAutoDestroy, bAutoActivate, PoolingMethod);
	// Attaching before the start means the effect begins at its attach point.
	AttachSpawnedComponent(Component, AttachToComponent, AttachPointName, Location, Rotation, LocationType);
	StartSystemComponent(Component);
	return Component;
}
