/*
 * Gives bullets their shared parts: a plain scene root, the ignored-type test and the damage call
 * that marks a bullet as having hit.
 */
#include "Guns/BulletBase.h"

#include "Engine/DamageEvents.h"
#include "GameFramework/DamageType.h"
#include "KRAGame.h"

IMPLEMENT_ABSTRACT_CLASS(ABulletBase, KRAGAME_PACKAGE)

ABulletBase::ABulletBase() : DamageTypeClass(UDamageType::StaticClass())
{
	PrimaryActorTick.bCanEverTick = false;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("DefaultSceneRoot"));
}

void ABulletBase::SetReferencedDamagingActor(AActor* ReferencedActor)
{
	ReferencedDamagingActor = ReferencedActor;
}

bool ABulletBase::IsIgnoredType(const UClass* ActorClass) const
{
	// Subclasses of an ignored type match too, and empty entries are skipped.
	return ActorClass && IgnoredTypes.ContainsByPredicate([ActorClass](const TSubclassOf<AActor>& Ignored)
	                                                      { return Ignored && ActorClass->IsChildOf(Ignored.Get()); });
}

void ABulletBase::DealDamage(AActor* Victim, float Amount)
{
	// Victim must not be null. The hit is marked whatever amount TakeDamage reports.
	Victim->TakeDamage(Amount, FDamageEvent(DamageTypeClass), nullptr, this);
	bHasDealtDamage = true;
}
