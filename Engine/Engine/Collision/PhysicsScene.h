#pragma once

#include "Collision/CollisionGeometry.h"
#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "CoreMinimal.h"

#include <type_traits>

class UPrimitiveComponent;

// One component met by a sweep, and how the query answers it.
struct FPhysicsSceneHit
{
	UPrimitiveComponent* Component = nullptr;
	ECollisionResponse Response = ECR_Ignore;
	FCollisionSweepContact Contact;
};

// One component a shape overlaps, and how the query answers it.
struct FPhysicsSceneOverlap
{
	UPrimitiveComponent* Component = nullptr;
	ECollisionResponse Response = ECR_Ignore;
	FCollisionPenetration Penetration;
};

// One shape of the scene as it stands, for readers of the level's geometry (navigation) rather than queries.
struct FPhysicsSceneShape
{
	UPrimitiveComponent* Component = nullptr;
	FCollisionGeometry Geometry;
	// Whether the shape has moved since it was added.
	bool bMoving = false;
};

// How a query answers a component; Ignore leaves it out. It refers to a callable without owning or copying it, so
// the callable must outlive the query: keep it in a named variable, or build it in the call itself.
class FPhysicsSceneFilter
{
public:
	template <typename FCallable>
	requires(!std::is_same_v<std::decay_t<FCallable>, FPhysicsSceneFilter>)
	    FPhysicsSceneFilter(const FCallable& Callable)
	    : Callable(&Callable), Invoke([](const void* Target, const UPrimitiveComponent& Component)
	                                  { return (*static_cast<const FCallable*>(Target))(Component); })
	{
	}

	ECollisionResponse operator()(const UPrimitiveComponent& Component) const { return Invoke(Callable, Component); }

private:
	const void* Callable;
	ECollisionResponse (*Invoke)(const void*, const UPrimitiveComponent&);
};

// What one query asks of the scene: a shape, the move it sweeps along (none for an overlap), whose shape it is,
// and how each component answers.
struct FPhysicsSceneQuery
{
	FCollisionGeometry Shape;
	FVector Delta = FVector::ZeroVector;
	// The component whose own shape this is: it is never found. Its later queries with the same shape, before
	// anything else in the scene changes, are answered from what this one found, so that a move and the queries
	// that follow it cost one walk of the scene.
	const UPrimitiveComponent* Self = nullptr;
	FPhysicsSceneFilter Filter;
};

// A channel query: the weaker of the component's response to the channel and the query's to its object type.
struct FChannelQueryFilter
{
	ECollisionResponse operator()(const UPrimitiveComponent& Component) const;

	ECollisionChannel TraceChannel;
	const FCollisionQueryParams& Params;
	const FCollisionResponseParams& ResponseParams;
};

// An object-type query: what has one of the types answers FoundResponse.
struct FObjectQueryFilter
{
	ECollisionResponse operator()(const UPrimitiveComponent& Component) const;

	const FCollisionObjectQueryParams& ObjectParams;
	const FCollisionQueryParams& Params;
	ECollisionResponse FoundResponse;
};

// A query made with a component's shape and responses, as an object of QueryObjectType; the component itself is
// left out.
struct FComponentQueryFilter
{
	ECollisionResponse operator()(const UPrimitiveComponent& Component) const;

	const UPrimitiveComponent& QueryComponent;
	ECollisionChannel QueryObjectType;
	const FCollisionQueryParams& Params;
};

// Where a component's shape sits in a scene, kept by the component so that its moves need no lookup.
class FPhysicsSceneHandle
{
public:
	// Asks for the scene's record of the shape, which the component's next move reads and writes.
	void Prefetch() const;

private:
	friend class FPhysicsScene;
	const class FPhysicsScene* Scene = nullptr;
	void* Entry = nullptr;
};

// The collision world of a UWorld, and the one interface through which the world and its components query it:
// the registered components' shapes in a broad phase answered exactly by CollisionGeometry. Small shapes, such as
// bullets and the props they fly among, are listed in a grid of cells, moving ones with room for their next moves,
// so that thousands of them moving every frame cost a few short lists per query instead of walks of trees spread
// over memory. Larger shapes that never moved are kept in a bounding-box tree of the collision library, kept
// balanced as it changes, and larger moving ones in a tree of their own. Results come by time, then in the order
// the components were made, so queries do not depend on the broad phase's layout.
class FPhysicsScene
{
public:
	FPhysicsScene();
	~FPhysicsScene();
	FPhysicsScene(const FPhysicsScene&) = delete;
	FPhysicsScene& operator=(const FPhysicsScene&) = delete;

	// Adds the component, or moves and reshapes its collision object. The handle, empty or given by an earlier
	// update of the same component in this scene, is filled in.
	void UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry);
	void UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry,
	                     FPhysicsSceneHandle& Handle);
	void RemoveComponent(const UPrimitiveComponent* Component);
	bool ContainsComponent(const UPrimitiveComponent* Component) const;
	const FCollisionGeometry* FindGeometry(const UPrimitiveComponent* Component) const;
	int32 GetNumComponents() const;

	// Everything the shape meets while moving by the query's delta, by time; a touch met with a block comes first.
	void Sweep(const FPhysicsSceneQuery& Query, TArray<FPhysicsSceneHit>& OutHits) const;
	// Everything the shape overlaps where it stands, in creation order.
	void Overlap(const FPhysicsSceneQuery& Query, TArray<FPhysicsSceneOverlap>& OutOverlaps) const;
	// The same overlaps as query results appended to OutOverlaps; returns whether any of them blocks.
	bool AppendOverlapResults(const FPhysicsSceneQuery& Query, TArray<FOverlapResult>& OutOverlaps) const;
	// Every live component's shape whose bounds meet Bounds, in creation order, whatever its responses.
	void CollectShapes(const FBox& Bounds, TArray<FPhysicsSceneShape>& OutShapes) const;

	static FChannelQueryFilter MakeChannelFilter(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	                                             const FCollisionResponseParams& ResponseParams);
	static FObjectQueryFilter MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams,
	                                           const FCollisionQueryParams& Params, ECollisionResponse FoundResponse);
	static FComponentQueryFilter MakeComponentFilter(const UPrimitiveComponent& QueryComponent,
	                                                 ECollisionChannel QueryObjectType,
	                                                 const FCollisionQueryParams& Params);
	// The weaker of the query component's response to the other's object type and the other's to QueryObjectType.
	static ECollisionResponse GetComponentQueryResponse(const UPrimitiveComponent& QueryComponent,
	                                                    ECollisionChannel QueryObjectType,
	                                                    const UPrimitiveComponent& Component);
	static FHitResult MakeHitResult(const FPhysicsSceneHit& SceneHit, const FVector& Start, const FVector& End);

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};
