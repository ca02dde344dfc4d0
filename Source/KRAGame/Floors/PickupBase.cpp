/*
 * Builds the sphere that makes a pickup findable and supplies neutral defaults for the parts a
 * derived pickup overrides. Pickup is the non-virtual way in and hands the collector on to the
 * virtual OnPickedUp.
 */
#include "Floors/PickupBase.h"

#include "Components/SphereComponent.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(APickupBase, KRAGAME_PACKAGE)

namespace
{
constexpr float PickupSphereRadius = 80.0f;
} // namespace

APickupBase::APickupBase()
{
	PrimaryActorTick.bCanEverTick = true;
	SphereComponent = CreateDefaultSubobject<USphereComponent>(TEXT("RootComponent"));
	SetRootComponent(SphereComponent.Get());
	SphereComponent->SetSphereRadius(PickupSphereRadius, true);
	SphereComponent->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	SphereComponent->SetCollisionObjectType(ECC_GameTraceChannel2);
	// The blanket response has to come first, since it would overwrite the two blocking channels
	// set after it.
	SphereComponent->SetCollisionResponseToAllChannels(ECR_Overlap);
	SphereComponent->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);
	SphereComponent->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Block);
	SphereComponent->SetCanEverAffectNavigation(false);
}

UWidget* APickupBase::CreatePickupInfoWidget()
{
	return nullptr;
}

bool APickupBase::OnPickedUp(AActor*)
{
	return true;
}

void APickupBase::Pickup(AActor* Picker)
{
	OnPickedUp(Picker);
}
