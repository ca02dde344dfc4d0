/*
 * Builds an actor around a decal component and passes material calls through to it.
 */
#include "Engine/DecalActor.h"

#include "Components/DecalComponent.h"

IMPLEMENT_CLASS(ADecalActor, "/Script/Engine")

ADecalActor::ADecalActor() : ADecalActor(*FObjectInitializer::GetCurrent()) {}

ADecalActor::ADecalActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Decal = CreateDefaultSubobject<UDecalComponent>(TEXT("NewDecalComponent"));
	// As the root, the decal carries the actor's transform: moving the actor moves the decal.
	RootComponent = Decal.Get();
}

void ADecalActor::SetDecalMaterial(UMaterialInterface* NewDecalMaterial)
{
	if (Decal)
	{
		Decal->SetDecalMaterial(NewDecalMaterial);
	}
}

UMaterialInterface* ADecalActor::GetDecalMaterial() const
{
	return Decal ? Decal->GetDecalMaterial() : nullptr;
}
