/*
 * Builds the filters that collision queries carry: actors and components to leave out, and a bit
 * mask of object types to find. The ignore lists hold weak pointers without duplicates, and the
 * bulk overloads funnel into the single-item methods, which drop null. The object-type
 * constructors likewise go through AddObjectTypesToQuery, where the range check sits. Selecting
 * all, static or dynamic types reads the channel flags of UCollisionProfile at construction.
 */
#include "Collision/CollisionQueryParams.h"

#include "Collision/CollisionProfile.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FComponentQueryParams FComponentQueryParams::DefaultComponentQueryParams;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
// Its mask is empty, so IsValid returns false for it.
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		// A weak pointer does not keep the actor alive, so a stored query can outlast what it
		// ignores.
		IgnoredActors.AddUnique(FWeakObjectPtr(InIgnoreActor));
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<TWeakObjectPtr<AActor>>& InIgnoreActors)
{
	for (const TWeakObjectPtr<AActor>& Actor : InIgnoreActors)
	{
		// Get yields null for an actor that is gone, and AddIgnoredActor skips it.
		AddIgnoredActor(Actor.Get());
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoredComponents.AddUnique(FWeakObjectPtr(InIgnoreComponent));
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents)
{
	for (const UPrimitiveComponent* Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents)
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component.Get());
	}
}

bool FCollisionQueryParams::IsActorIgnored(const AActor* Actor) const
{
	return Actor && IgnoredActors.Contains(FWeakObjectPtr(Actor));
}

bool FCollisionQueryParams::IsComponentIgnored(const UPrimitiveComponent* Component) const
{
	// The owner may be null; IsActorIgnored then answers false.
	return Component &&
	       (IgnoredComponents.Contains(FWeakObjectPtr(Component)) || IsActorIgnored(Component->GetOwner()));
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
{
	AddObjectTypesToQuery(QueryChannel);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<EObjectTypeQuery>& ObjectTypes)
{
	for (const EObjectTypeQuery ObjectType : ObjectTypes)
	{
		AddObjectTypesToQuery(UEngineTypes::ConvertToCollisionChannel(ObjectType));
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<ECollisionChannel>& ObjectTypes)
{
	for (const ECollisionChannel ObjectType : ObjectTypes)
	{
		AddObjectTypesToQuery(ObjectType);
	}
}

// Takes a snapshot: loading another configuration later does not alter a mask already built.
FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (int32 Index = 0; Index < ECC_OverlapAll_Deprecated; ++Index)
	{
		const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
		// This also skips the reserved engine channels, which the profile flags as trace types.
		if (Profile->IsTraceType(Channel))
		{
			continue;
		}
		const bool bStatic = Profile->IsStaticObjectType(Channel);
		// For AllStaticObjects the left side is true and static channels match; for
		// AllDynamicObjects it is false and the others match. With default channels, the static
		// mask is just bit 0 for WorldStatic.
		if (QueryType == AllObjects || (QueryType == AllStaticObjects) == bStatic)
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	// The mask has 32 bits for channels 0 to 31. The deprecated channel is number 32, and shifting
	// by that much would be undefined.
	if (QueryChannel < ECC_OverlapAll_Deprecated)
	{
		// ECC_Pawn is channel 2, so it sets the value 4; adding a type twice changes nothing.
		ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel);
	}
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	if (QueryChannel < ECC_OverlapAll_Deprecated)
	{
		ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel);
	}
}

bool FCollisionObjectQueryParams::Contains(ECollisionChannel Channel) const
{
	// The range check must come first, as it guards the shift.
	return Channel < ECC_OverlapAll_Deprecated && (ObjectTypesToQuery & GetCollisionChannelBit(Channel)) != 0;
}
