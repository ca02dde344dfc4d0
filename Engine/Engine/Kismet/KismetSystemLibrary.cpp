/*
 * Runs overlap tests and shape sweeps against the world that a context object belongs to. The
 * public functions are thin fronts: they turn radii, extents and rotators into a collision shape
 * and a quaternion, then pass everything to one of the helpers in the unnamed namespace. Those
 * helpers build the query parameters, call the world and fill the caller's output. Actor overlaps
 * are built on component overlaps, while traces split into single or multi hits by channel and
 * single hits by object type. Outputs are cleared or initialised before the world is looked up, so
 * a call without a world returns false and leaves no results from an earlier call. Nothing is kept
 * between calls.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Collision/HitResult.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UKismetSystemLibrary, "/Script/Engine")

namespace
{
// A null context gives a null world instead of a crash, and the helpers below turn that into a
// plain false. They all rely on this one check, so they can be called with no context at all.
UWorld* WorldOf(const UObject* WorldContextObject)
{
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}

// Decides what an object type list means for overlaps and for object traces alike.
FCollisionObjectQueryParams MakeObjectParams(const TArray<EObjectTypeQuery>& ObjectTypes)
{
	// An empty list means every object type, not none. A caller that filters its list down to
	// nothing therefore gets the widest query, while a list with one entry looks for that type
	// alone.
	return ObjectTypes.IsEmpty() ? FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllObjects)
	                             : FCollisionObjectQueryParams(ObjectTypes);
}

// Builds the parameters shared by overlaps and traces. The ignored actors are the caller's list
// plus, when bIgnoreSelf is set, the actor behind the context object.
FCollisionQueryParams MakeQueryParams(const UObject* WorldContextObject, bool bTraceComplex,
                                      const TArray<AActor*>& ActorsToIgnore, bool bIgnoreSelf)
{
	FCollisionQueryParams Params(SCENE_QUERY_STAT(KismetQuery), bTraceComplex);
	Params.AddIgnoredActors(ActorsToIgnore);
	if (bIgnoreSelf && WorldContextObject)
	{
		// The context need not be an actor. If it is one, it is ignored itself; otherwise the
		// outer chain is searched for the nearest actor, so a trace started from a component
		// ignores the actor that contains it.
		const AActor* Self = Cast<const AActor>(WorldContextObject);
		Params.AddIgnoredActor(Self ? Self : WorldContextObject->GetTypedOuter<AActor>());
	}
	return Params;
}

// The base of all the overlap functions. It returns true only if something is left after the class
// filter, so the world's own answer is not used: five overlaps that all fail the filter give false
// and an empty list.
bool OverlapComponents(const UObject* WorldContextObject, const FVector& Pos, const FQuat& Rot,
                       const FCollisionShape& Shape, const TArray<EObjectTypeQuery>& ObjectTypes,
                       UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore,
                       TArray<UPrimitiveComponent*>& OutComponents)
{
	// Must come before the early return below, or a call without a world would hand back the
	// caller's old entries.
	OutComponents.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return false;
	}
	TArray<FOverlapResult> Overlaps;
	// The first false asks for simple collision. The second keeps the context's own actor in the
	// query, so its components can turn up in the result unless the caller lists that actor in
	// ActorsToIgnore.
	World->OverlapMultiByObjectType(Overlaps, Pos, Rot, MakeObjectParams(ObjectTypes), Shape,
	                                MakeQueryParams(WorldContextObject, false, ActorsToIgnore, false));
	for (const FOverlapResult& Overlap : Overlaps)
	{
		UPrimitiveComponent* Component = Overlap.GetComponent();
		// An overlap may have no component to report, so the pointer is tested before IsA. A null
		// filter accepts every class.
		if (Component && (!ComponentClassFilter || Component->IsA(ComponentClassFilter)))
		{
			// One component can be reported more than once, for instance when several of its
			// bodies overlap the shape. Results for components A, A, B become A, B.
			OutComponents.AddUnique(Component);
		}
	}
	return !OutComponents.IsEmpty();
}

// Reduces overlapping components to their owners. With two components of actor A and one of actor
// B, and a filter that only A passes, the list holds A once and the result is true.
bool OverlapActors(const UObject* WorldContextObject, const FVector& Pos, const FQuat& Rot,
                   const FCollisionShape& Shape, const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ActorClassFilter,
                   const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	TArray<UPrimitiveComponent*> Components;
	// The component filter is null because the class filter here applies to owners. The returned
	// bool is dropped, since a component overlap does not mean that its owner passes the filter.
	// Without a world the list stays empty and the loop does nothing.
	OverlapComponents(WorldContextObject, Pos, Rot, Shape, ObjectTypes, nullptr, ActorsToIgnore, Components);
	for (const UPrimitiveComponent* Component : Components)
	{
		// A component can exist without an owning actor; such a component adds nothing to the
		// result.
		AActor* Owner = Component->GetOwner();
		if (Owner && (!ActorClassFilter || Owner->IsA(ActorClassFilter)))
		{
			OutActors.AddUnique(Owner);
		}
	}
	return !OutActors.IsEmpty();
}

// Channel trace for a single hit. Line traces come through here too, with LineShape as the swept
// shape, so one path serves every shape. Rot is the shape's orientation and stays the same along
// the whole sweep.
bool TraceSingle(const UObject* WorldContextObject, const FVector& Start, const FVector& End, const FQuat& Rot,
                 const FCollisionShape& Shape, ETraceTypeQuery TraceChannel, bool bTraceComplex,
                 const TArray<AActor*>& ActorsToIgnore, FHitResult& OutHit, bool bIgnoreSelf)
{
	// Done before the world lookup so that OutHit describes this trace, from Start to End, even
	// when no query runs.
	OutHit.Init(Start, End);
	const UWorld* World = WorldOf(WorldContextObject);
	// The null test short-circuits, so the query parameters are built only when there is a world.
	// ETraceTypeQuery has its own numbering and must be converted to a collision channel; a plain
	// cast would not do.
	return World && World->SweepSingleByChannel(
	                    OutHit, Start, End, Rot, UEngineTypes::ConvertToCollisionChannel(TraceChannel), Shape,
	                    MakeQueryParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}

// As TraceSingle, but collects a list of hits. The bool is the world's own answer and not a test
// of OutHits, unlike in the overlap helpers, so look at the list itself rather than taking false
// to mean that it is empty.
bool TraceMulti(const UObject* WorldContextObject, const FVector& Start, const FVector& End, const FQuat& Rot,
                const FCollisionShape& Shape, ETraceTypeQuery TraceChannel, bool bTraceComplex,
                const TArray<AActor*>& ActorsToIgnore, TArray<FHitResult>& OutHits, bool bIgnoreSelf)
{
	OutHits.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	return World && World->SweepMultiByChannel(
	                    OutHits, Start, End, Rot, UEngineTypes::ConvertToCollisionChannel(TraceChannel), Shape,
	                    MakeQueryParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}

// Selects targets by their object type instead of by their response to a trace channel. It takes
// no rotation and sweeps with identity, which is enough for the lines and spheres that use it; a
// box or tilted capsule would need a rotation parameter added.
bool TraceSingleForObjects(const UObject* WorldContextObject, const FVector& Start, const FVector& End,
                           const FCollisionShape& Shape, const TArray<EObjectTypeQuery>& ObjectTypes,
                           bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, FHitResult& OutHit,
                           bool bIgnoreSelf)
{
	OutHit.Init(Start, End);
	const UWorld* World = WorldOf(WorldContextObject);
	return World && World->SweepSingleByObjectType(
	                    OutHit, Start, End, FQuat::Identity, MakeObjectParams(ObjectTypes), Shape,
	                    MakeQueryParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}
} // namespace

// A sphere looks the same from every side, so the identity rotation loses nothing.
bool UKismetSystemLibrary::SphereOverlapComponents(const UObject* WorldContextObject, const FVector SpherePos,
                                                   float SphereRadius, const TArray<EObjectTypeQuery>& ObjectTypes,
                                                   UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore,
                                                   TArray<UPrimitiveComponent*>& OutComponents)
{
	return OverlapComponents(WorldContextObject, SpherePos, FQuat::Identity, FCollisionShape::MakeSphere(SphereRadius),
	                         ObjectTypes, ComponentClassFilter, ActorsToIgnore, OutComponents);
}

bool UKismetSystemLibrary::SphereOverlapActors(const UObject* WorldContextObject, const FVector SpherePos,
                                               float SphereRadius, const TArray<EObjectTypeQuery>& ObjectTypes,
                                               UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore,
                                               TArray<AActor*>& OutActors)
{
	return OverlapActors(WorldContextObject, SpherePos, FQuat::Identity, FCollisionShape::MakeSphere(SphereRadius),
	                     ObjectTypes, ActorClassFilter, ActorsToIgnore, OutActors);
}

// The box is aligned to the world axes, as no rotation is taken. Extent is measured from the
// centre: (50, 50, 50) tests a cube 100 units on a side.
bool UKismetSystemLibrary::BoxOverlapComponents(const UObject* WorldContextObject, const FVector BoxPos, FVector Extent,
                                                const TArray<EObjectTypeQuery>& ObjectTypes,
                                                UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore,
                                                TArray<UPrimitiveComponent*>& OutComponents)
{
	return OverlapComponents(WorldContextObject, BoxPos, FQuat::Identity, FCollisionShape::MakeBox(Extent), ObjectTypes,
	                         ComponentClassFilter, ActorsToIgnore, OutComponents);
}

bool UKismetSystemLibrary::BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent,
                                            const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ActorClassFilter,
                                            const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	return OverlapActors(WorldContextObject, BoxPos, FQuat::Identity, FCollisionShape::MakeBox(BoxExtent), ObjectTypes,
	                     ActorClassFilter, ActorsToIgnore, OutActors);
}

// The capsule stands upright along Z. HalfHeight runs from the centre to the tip and includes the
// rounded cap: a radius of 30 with a half height of 90 is 180 tall, with a straight middle part of
// 120.
bool UKismetSystemLibrary::CapsuleOverlapComponents(const UObject* WorldContextObject, const FVector CapsulePos,
                                                    float Radius, float HalfHeight,
                                                    const TArray<EObjectTypeQuery>& ObjectTypes,
                                                    UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore,
                                                    TArray<UPrimitiveComponent*>& OutComponents)
{
	return OverlapComponents(WorldContextObject, CapsulePos, FQuat::Identity,
	                         FCollisionShape::MakeCapsule(Radius, HalfHeight), ObjectTypes, ComponentClassFilter,
	                         ActorsToIgnore, OutComponents);
}

bool UKismetSystemLibrary::CapsuleOverlapActors(const UObject* WorldContextObject, const FVector CapsulePos,
                                                float Radius, float HalfHeight,
                                                const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ActorClassFilter,
                                                const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	return OverlapActors(WorldContextObject, CapsulePos, FQuat::Identity,
	                     FCollisionShape::MakeCapsule(Radius, HalfHeight), ObjectTypes, ActorClassFilter,
	                     ActorsToIgnore, OutActors);
}

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                           ETraceTypeQuery TraceChannel, bool bTraceComplex,
                                           const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                           FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor, float)
{
	return TraceSingle(WorldContextObject, Start, End, FQuat::Identity, FCollisionShape::LineShape, TraceChannel,
	                   bTraceComplex, ActorsToIgnore, OutHit, bIgnoreSelf);
}

bool UKismetSystemLibrary::LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                          ETraceTypeQuery TraceChannel, bool bTraceComplex,
                                          const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                          TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor, FLinearColor,
                                          float)
{
	return TraceMulti(WorldContextObject, Start, End, FQuat::Identity, FCollisionShape::LineShape, TraceChannel,
	                  bTraceComplex, ActorsToIgnore, OutHits, bIgnoreSelf);
}

// Start and End are positions of the sphere's centre, so the volume tested reaches one radius past
// both. From X = 0 to X = 100 with a radius of 10 it covers -10 to 110.
bool UKismetSystemLibrary::SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                             float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex,
                                             const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                             FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor, float)
{
	return TraceSingle(WorldContextObject, Start, End, FQuat::Identity, FCollisionShape::MakeSphere(Radius),
	                   TraceChannel, bTraceComplex, ActorsToIgnore, OutHit, bIgnoreSelf);
}

bool UKismetSystemLibrary::SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                            float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex,
                                            const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                            TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor, FLinearColor,
                                            float)
{
	return TraceMulti(WorldContextObject, Start, End, FQuat::Identity, FCollisionShape::MakeSphere(Radius),
	                  TraceChannel, bTraceComplex, ActorsToIgnore, OutHits, bIgnoreSelf);
}

// The one trace here that takes an orientation. The rotator is turned into a quaternion once and
// does not follow the direction of travel, so a box that should face along its path needs a
// matching Orientation. HalfSize (10, 20, 30) sweeps a box of 20 by 40 by 60.
bool UKismetSystemLibrary::BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                          const FVector HalfSize, const FRotator Orientation,
                                          ETraceTypeQuery TraceChannel, bool bTraceComplex,
                                          const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                          FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor, float)
{
	return TraceSingle(WorldContextObject, Start, End, Orientation.Quaternion(), FCollisionShape::MakeBox(HalfSize),
	                   TraceChannel, bTraceComplex, ActorsToIgnore, OutHit, bIgnoreSelf);
}

// The capsule stays upright whichever way the sweep goes; a sideways trace moves it sideways
// without tipping it over.
bool UKismetSystemLibrary::CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
                                              float Radius, float HalfHeight, ETraceTypeQuery TraceChannel,
                                              bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
                                              EDrawDebugTrace::Type, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor,
                                              FLinearColor, float)
{
	return TraceSingle(WorldContextObject, Start, End, FQuat::Identity,
	                   FCollisionShape::MakeCapsule(Radius, HalfHeight), TraceChannel, bTraceComplex, ActorsToIgnore,
	                   OutHit, bIgnoreSelf);
}

// An empty ObjectTypes list traces against all object types, by the rule in MakeObjectParams.
bool UKismetSystemLibrary::LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start,
                                                     const FVector End, const TArray<EObjectTypeQuery>& ObjectTypes,
                                                     bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
                                                     EDrawDebugTrace::Type, FHitResult& OutHit, bool bIgnoreSelf,
                                                     FLinearColor, FLinearColor, float)
{
	return TraceSingleForObjects(WorldContextObject, Start, End, FCollisionShape::LineShape, ObjectTypes, bTraceComplex,
	                             ActorsToIgnore, OutHit, bIgnoreSelf);
}

bool UKismetSystemLibrary::SphereTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start,
                                                       const FVector End, float Radius,
                                                       const TArray<EObjectTypeQuery>& ObjectTypes, bool bTraceComplex,
                                                       const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
                                                       FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor,
                                                       float)
{
	return TraceSingleForObjects(WorldContextObject, Start, End, FCollisionShape::MakeSphere(Radius), ObjectTypes,
	                             bTraceComplex, ActorsToIgnore, OutHit, bIgnoreSelf);
}
