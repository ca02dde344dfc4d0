/*
 * Answers the world's line traces, shape sweeps and overlap tests from its physics scene, and uses
 * the same overlaps to decide where a spawned actor can stand. A query places a geometry at its
 * start or position, pairs it with a filter that says how each component responds, and goes
 * through a shared helper that shapes the scene's answer into results. The sweep helpers rely on
 * the scene giving hits by time, with a touch ahead of a block met together. Channel multi queries
 * return whether something blocks, while object-type ones return whether anything was found.
 * Spawning repeats an overlap and a push until the actor's root is clear or the attempts run out.
 */
#include "Collision/HitResult.h"
#include "Collision/PhysicsScene.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
// Traces and sweeps: touches in order up to and including the first block; a single query keeps only the block.
bool CollectHits(const TArray<FPhysicsSceneHit>& SceneHits, const FVector& Start, const FVector& End,
                 const FCollisionQueryParams& Params, bool bKeepTouches, TArray<FHitResult>& OutHits)
{
	OutHits.Reset();
	for (const FPhysicsSceneHit& SceneHit : SceneHits)
	{
		// This comes before the block test, so with bFindInitialOverlaps off a blocker the shape
		// starts inside is neither reported nor ends the list, and later hits still count.
		if (SceneHit.Contact.bStartPenetrating && !Params.bFindInitialOverlaps)
		{
			continue;
		}
		const bool bBlock = SceneHit.Response == ECR_Block;
		if (bBlock || bKeepTouches)
		{
			OutHits.Add(FPhysicsScene::MakeHitResult(SceneHit, Start, End));
		}
		if (bBlock)
		{
			// Hits come by time, so whatever follows the first block lies behind it. With a touch
			// at 0.2, a block at 0.5 and a touch at 0.7, OutHits gets the first two when touches
			// are kept and the block alone when not.
			return true;
		}
	}
	// OutHits may still hold touches here; false means only that nothing blocked.
	return false;
}

// The filter refers to a callable it does not own. Callers build that callable inside the call
// expression, so it lives until this returns; neither it nor the filter may be kept for later.
bool SweepSingle(const UWorld& World, FHitResult& OutHit, const FVector& Start, const FVector& End,
                 const FCollisionGeometry& Shape, const FPhysicsSceneFilter& Filter,
                 const FCollisionQueryParams& Params, const UPrimitiveComponent* Self = nullptr)
{
	TArray<FPhysicsSceneHit> SceneHits;
	// The query has no start of its own: Shape must already stand at Start, and Delta carries it
	// to End.
	World.GetPhysicsScene()->Sweep({.Shape = Shape, .Delta = End - Start, .Self = Self, .Filter = Filter}, SceneHits);
	TArray<FHitResult> Hits;
	const bool bBlocked = CollectHits(SceneHits, Start, End, Params, false, Hits);
	// Touches were not kept, so a block is the sole element. Without one, OutHit is overwritten
	// from Start and End, and nothing of an earlier result remains in it.
	OutHit = bBlocked ? Hits[0] : FHitResult(Start, End);
	return bBlocked;
}

// Returns true for a block alone: a sweep that only touches things fills OutHits and returns
// false.
bool SweepMulti(const UWorld& World, TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                const FCollisionGeometry& Shape, const FPhysicsSceneFilter& Filter, const FCollisionQueryParams& Params,
                const UPrimitiveComponent* Self = nullptr)
{
	TArray<FPhysicsSceneHit> SceneHits;
	World.GetPhysicsScene()->Sweep({.Shape = Shape, .Delta = End - Start, .Self = Self, .Filter = Filter}, SceneHits);
	return CollectHits(SceneHits, Start, End, Params, true, OutHits);
}

// Returns whether any block was found.
bool OverlapMulti(const UWorld& World, TArray<FOverlapResult>& OutOverlaps, const FCollisionGeometry& Shape,
                  const FPhysicsSceneFilter& Filter)
{
	// The scene appends to the array, so results of an earlier call must be dropped first.
	OutOverlaps.Reset();
	return World.GetPhysicsScene()->AppendOverlapResults({.Shape = Shape, .Filter = Filter}, OutOverlaps);
}

// The line's direction and length come from the sweep's delta, so the geometry needs only the
// start, and its rotation does not matter.
FCollisionGeometry LineGeometry(const FVector& Start)
{
	return FCollisionGeometry::Make(FCollisionShape::LineShape, Start, FQuat::Identity);
}

// Moves that push a spawned actor out of what blocks it; each is the sum of the ways out of every blocker.
constexpr int32 MaxSpawnAdjustments = 8;
// Added to each depth so that a push ends clear of the blocker instead of just touching it: a
// depth of 2 moves the actor 2.1 units. It is larger than the tolerance below, so rounding does
// not easily bring the contact back.
constexpr float SpawnAdjustmentMargin = 0.1f;
// Less penetration than this is resting contact, not a collision.
constexpr float SpawnPenetrationTolerance = 0.01f;

// Reads the root's geometry anew on each call, so a search after a push sees the new place. A root
// without query collision or geometry gives an empty list, which callers take as a fit.
TArray<FPhysicsSceneOverlap> FindSpawnBlockers(const UWorld& World, const UPrimitiveComponent& Root)
{
	TArray<FPhysicsSceneOverlap> Blockers;
	FCollisionGeometry Geometry;
	if (!Root.IsQueryCollisionEnabled() || !Root.GetCollisionGeometry(Geometry))
	{
		return Blockers;
	}
	// Self leaves out only the root; naming its owner as the ignored actor covers the actor's
	// other components. Params is a named variable because the filter keeps a reference to it
	// during the query.
	FCollisionQueryParams Params(SCENE_QUERY_STAT(SpawnActor), false, Root.GetOwner());
	// Nothing below looks at a blocker's Response, so this flag is what keeps mere touches from
	// counting as blockers.
	Params.bIgnoreTouches = true;
	World.GetPhysicsScene()->Overlap(
	    {.Shape = Geometry,
	     .Self = &Root,
	     .Filter = FPhysicsScene::MakeComponentFilter(Root, Root.GetCollisionObjectType(), Params)},
	    Blockers);
	Blockers.RemoveAll([](const FPhysicsSceneOverlap& Blocker)
	                   { return Blocker.Penetration.Depth <= SpawnPenetrationTolerance; });
	return Blockers;
}

// Returns whether the root ends up clear. The actor keeps the moves made so far even when the
// answer is false.
bool PushOutOfBlockers(AActor& Actor, const UWorld& World, const UPrimitiveComponent& Root)
{
	for (int32 Attempt = 0; Attempt < MaxSpawnAdjustments; ++Attempt)
	{
		const TArray<FPhysicsSceneOverlap> Blockers = FindSpawnBlockers(World, Root);
		if (Blockers.IsEmpty())
		{
			return true;
		}
		FVector Adjustment = FVector::ZeroVector;
		const FPhysicsSceneOverlap* Deepest = &Blockers[0];
		for (const FPhysicsSceneOverlap& Blocker : Blockers)
		{
			// Normal points the way out. A floor entered by 1 and a wall by 2 give 1.1 up and 2.1
			// sideways in a single move.
			Adjustment += Blocker.Penetration.Normal * (Blocker.Penetration.Depth + SpawnAdjustmentMargin);
			// The comparison is strict, so of equal depths the first stays, and the scene's
			// creation order makes that choice repeatable.
			Deepest = Blocker.Penetration.Depth > Deepest->Penetration.Depth ? &Blocker : Deepest;
		}
		// Opposite walls cancel out; then leave by the deepest one alone.
		if (Adjustment.IsNearlyZero())
		{
			// Walls entered by 1 on opposite sides sum to 1.1 - 1.1 = 0, and without this the
			// remaining attempts would all leave the actor in place. Leaving by one wall may go
			// deeper into the other, which the next attempt then finds.
			Adjustment = Deepest->Penetration.Normal * (Deepest->Penetration.Depth + SpawnAdjustmentMargin);
		}
		// Moves without a sweep, since the actor starts inside the very things that would stop
		// one.
		Actor.SetActorLocation(Actor.GetActorLocation() + Adjustment, false, nullptr, ETeleportType::TeleportPhysics);
	}
	// The loop searches before each move, so the place reached by the last move has not been
	// checked yet.
	return FindSpawnBlockers(World, Root).IsEmpty();
}
} // namespace

// The scene is made on first use, even from a const query, and the world owns it. Callers use the
// result without a null test.
FPhysicsScene* UWorld::GetPhysicsScene() const
{
	if (!PhysicsScene)
	{
		PhysicsScene = MakeUnique<FPhysicsScene>();
	}
	return PhysicsScene.get();
}

// Runs the full single trace and drops the hit, so both agree on what blocks.
bool UWorld::LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                    const FCollisionQueryParams& Params,
                                    const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params, ResponseParam);
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                      ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                      const FCollisionResponseParams& ResponseParam) const
{
	return SweepSingle(*this, OutHit, Start, End, LineGeometry(Start),
	                   FPhysicsScene::MakeChannelFilter(TraceChannel, Params, ResponseParam), Params);
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                     ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                     const FCollisionResponseParams& ResponseParam) const
{
	return SweepMulti(*this, OutHits, Start, End, LineGeometry(Start),
	                  FPhysicsScene::MakeChannelFilter(TraceChannel, Params, ResponseParam), Params);
}

bool UWorld::LineTraceTestByObjectType(const FVector& Start, const FVector& End,
                                       const FCollisionObjectQueryParams& ObjectQueryParams,
                                       const FCollisionQueryParams& Params) const
{
	FHitResult Hit;
	return LineTraceSingleByObjectType(Hit, Start, End, ObjectQueryParams, Params);
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                         const FCollisionObjectQueryParams& ObjectQueryParams,
                                         const FCollisionQueryParams& Params) const
{
	// ECR_Block makes the first object of a wanted type end the trace, whatever its responses to
	// channels are.
	return SweepSingle(*this, OutHit, Start, End, LineGeometry(Start),
	                   FPhysicsScene::MakeObjectFilter(ObjectQueryParams, Params, ECR_Block), Params);
}

bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                        const FCollisionObjectQueryParams& ObjectQueryParams,
                                        const FCollisionQueryParams& Params) const
{
	// ECR_Overlap turns each object found into a touch, so the trace does not stop at the first
	// and gathers those along the whole line.
	SweepMulti(*this, OutHits, Start, End, LineGeometry(Start),
	           FPhysicsScene::MakeObjectFilter(ObjectQueryParams, Params, ECR_Overlap), Params);
	// With touches alone the helper's own result is false, so the answer comes from the list.
	return !OutHits.IsEmpty();
}

bool UWorld::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot,
                                ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                const FCollisionQueryParams& Params,
                                const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return SweepSingleByChannel(Hit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

// The shape is turned by Rot once, at Start, and keeps that rotation all the way, as the sweep
// only translates it.
bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params,
                                  const FCollisionResponseParams& ResponseParam) const
{
	return SweepSingle(*this, OutHit, Start, End, FCollisionGeometry::Make(CollisionShape, Start, Rot),
	                   FPhysicsScene::MakeChannelFilter(TraceChannel, Params, ResponseParam), Params);
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                 const FQuat& Rot, ECollisionChannel TraceChannel,
                                 const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                 const FCollisionResponseParams& ResponseParam) const
{
	return SweepMulti(*this, OutHits, Start, End, FCollisionGeometry::Make(CollisionShape, Start, Rot),
	                  FPhysicsScene::MakeChannelFilter(TraceChannel, Params, ResponseParam), Params);
}

bool UWorld::SweepTestByObjectType(const FVector& Start, const FVector& End, const FQuat& Rot,
                                   const FCollisionObjectQueryParams& ObjectQueryParams,
                                   const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	FHitResult Hit;
	return SweepSingleByObjectType(Hit, Start, End, Rot, ObjectQueryParams, CollisionShape, Params);
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                     const FCollisionObjectQueryParams& ObjectQueryParams,
                                     const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	return SweepSingle(*this, OutHit, Start, End, FCollisionGeometry::Make(CollisionShape, Start, Rot),
	                   FPhysicsScene::MakeObjectFilter(ObjectQueryParams, Params, ECR_Block), Params);
}

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                    const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
                                    const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	// As in the multi line trace by object type, answering with touches lets the sweep pass
	// through each object to the next.
	SweepMulti(*this, OutHits, Start, End, FCollisionGeometry::Make(CollisionShape, Start, Rot),
	           FPhysicsScene::MakeObjectFilter(ObjectQueryParams, Params, ECR_Overlap), Params);
	return !OutHits.IsEmpty();
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                          const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                          const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// True only if something blocks; overlaps that merely touch are found but do not count.
	return OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                     const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                     const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// The returned value covers blocks alone, so it is ignored and the list is tested instead.
	OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
	return !Overlaps.IsEmpty();
}

bool UWorld::OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot,
                                        const FCollisionObjectQueryParams& ObjectQueryParams,
                                        const FCollisionShape& CollisionShape,
                                        const FCollisionQueryParams& Params) const
{
	TArray<FOverlapResult> Overlaps;
	// Unlike its channel counterpart, the object-type query already returns whether anything was
	// found.
	return OverlapMultiByObjectType(Overlaps, Pos, Rot, ObjectQueryParams, CollisionShape, Params);
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                   ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                   const FCollisionQueryParams& Params,
                                   const FCollisionResponseParams& ResponseParam) const
{
	return OverlapMulti(*this, OutOverlaps, FCollisionGeometry::Make(CollisionShape, Pos, Rot),
	                    FPhysicsScene::MakeChannelFilter(TraceChannel, Params, ResponseParam));
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                      const FCollisionObjectQueryParams& ObjectQueryParams,
                                      const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	OverlapMulti(*this, OutOverlaps, FCollisionGeometry::Make(CollisionShape, Pos, Rot),
	             FPhysicsScene::MakeObjectFilter(ObjectQueryParams, Params, ECR_Overlap));
	return !OutOverlaps.IsEmpty();
}

bool UWorld::ComponentSweepMulti(TArray<FHitResult>& OutHits, UPrimitiveComponent* PrimComp, const FVector& Start,
                                 const FVector& End, const FQuat& Rot, const FComponentQueryParams& Params) const
{
	// The early return below never reaches the helper that clears the array, so it is cleared
	// here.
	OutHits.Reset();
	FCollisionGeometry Geometry;
	// The geometry is taken at Start and Rot, which need not be where the component stands now.
	if (!PrimComp || !PrimComp->GetCollisionGeometryAt(Start, Rot, Geometry))
	{
		return false;
	}
	// Params serves twice: the filter reads it for each component, and the hit collection reads
	// bFindInitialOverlaps. Passing PrimComp as Self keeps it from finding itself and lets its
	// later queries with the same shape reuse this walk of the scene.
	return SweepMulti(*this, OutHits, Start, End, Geometry,
	                  FPhysicsScene::MakeComponentFilter(*PrimComp, PrimComp->GetCollisionObjectType(), Params), Params,
	                  PrimComp);
}

bool UWorld::ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp,
                                   const FVector& Pos, const FQuat& Rot, const FComponentQueryParams& Params,
                                   const FCollisionObjectQueryParams& ObjectQueryParams) const
{
	if (!PrimComp)
	{
		OutOverlaps.Reset();
		return false;
	}
	// The component runs the overlap itself, here under its own object type.
	return PrimComp->ComponentOverlapMulti(OutOverlaps, this, Pos, Rot, PrimComp->GetCollisionObjectType(), Params,
	                                       ObjectQueryParams);
}

// Returns whether the spawn may go ahead, and may move the actor on the way. The actor must be
// non-null and already stand at its intended place, since the checks start from there.
bool UWorld::PlaceForSpawn(AActor* Actor, const FActorSpawnParameters& SpawnParameters)
{
	using EMethod = ESpawnActorCollisionHandlingMethod;
	EMethod Method = SpawnParameters.SpawnCollisionHandlingOverride;
	// The spawn parameters win over the actor's own setting, which is read only when they leave
	// the method undefined.
	if (Method == EMethod::Undefined)
	{
		Method = Actor->SpawnCollisionHandlingMethod;
	}
	// Only the root primitive decides whether the actor fits.
	const UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(Actor->GetRootComponent());
	// A method undefined in both places counts as AlwaysSpawn. A root that is no primitive has no
	// shape to test, so it fits too.
	if (Method == EMethod::Undefined || Method == EMethod::AlwaysSpawn || !Root)
	{
		return true;
	}
	switch (Method)
	{
	case EMethod::AdjustIfPossibleButAlwaysSpawn:
		// The result is ignored: if the attempts run out, the actor spawns where the last push
		// left it, perhaps still colliding.
		PushOutOfBlockers(*Actor, *this, *Root);
		return true;
	case EMethod::AdjustIfPossibleButDontSpawnIfColliding:
		return PushOutOfBlockers(*Actor, *this, *Root);
	default:
		// The remaining methods adjust nothing: one search where the actor stands decides.
		return FindSpawnBlockers(*this, *Root).IsEmpty();
	}
}
