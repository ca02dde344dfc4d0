#pragma once

#include "Collision/CollisionGeometry.h"
#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "CoreMinimal.h"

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

// The collision world of a UWorld: the registered components' shapes in a broad phase (a dynamic tree of bounding
// boxes), answered exactly by CollisionGeometry. Results come by time, then in the order the components were made,
// so queries do not depend on the tree's layout.
class FPhysicsScene
{
public:
	// How a query answers a component; Ignore leaves it out. Filters hold references to the query's parameters, so
	// they live only as long as the query.
	using FResponseFilter = TFunction<ECollisionResponse(const UPrimitiveComponent&)>;

	FPhysicsScene();
	~FPhysicsScene();
	FPhysicsScene(const FPhysicsScene&) = delete;
	FPhysicsScene& operator=(const FPhysicsScene&) = delete;

	// Adds the component, or moves and reshapes its collision object.
	void UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry);
	void RemoveComponent(const UPrimitiveComponent* Component);
	bool ContainsComponent(const UPrimitiveComponent* Component) const;
	const FCollisionGeometry* FindGeometry(const UPrimitiveComponent* Component) const;
	int32 GetNumComponents() const;

	// Everything the shape meets while moving by Delta, by time.
	void Sweep(const FCollisionGeometry& Shape, const FVector& Delta, const FResponseFilter& Filter,
	           TArray<FPhysicsSceneHit>& OutHits) const;
	// Everything the shape overlaps where it stands, in creation order.
	void Overlap(const FCollisionGeometry& Shape, const FResponseFilter& Filter,
	             TArray<FPhysicsSceneOverlap>& OutOverlaps) const;
	// The same overlaps as query results appended to OutOverlaps; returns whether any of them blocks.
	bool AppendOverlapResults(const FCollisionGeometry& Shape, const FResponseFilter& Filter,
	                          TArray<FOverlapResult>& OutOverlaps) const;

	// A channel query: the weaker of the component's response to the channel and the query's to its object type.
	static FResponseFilter MakeChannelFilter(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	                                         const FCollisionResponseParams& ResponseParams);
	// An object-type query: what has one of the types answers FoundResponse.
	static FResponseFilter MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams,
	                                        const FCollisionQueryParams& Params, ECollisionResponse FoundResponse);
	// A query made with a component's shape and responses, as an object of QueryObjectType; the component itself
	// is left out.
	static FResponseFilter MakeComponentFilter(const UPrimitiveComponent& QueryComponent,
	                                           ECollisionChannel QueryObjectType, const FCollisionQueryParams& Params);
	static FHitResult MakeHitResult(const FPhysicsSceneHit& SceneHit, const FVector& Start, const FVector& End);

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};
