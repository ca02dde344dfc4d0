#pragma once

#include "Collision/CollisionTypes.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// Names a query for statistics and debugging; the name has no effect on the result.
#define SCENE_QUERY_STAT(QueryName)                                                                                    \
	[]                                                                                                                 \
	{                                                                                                                  \
		static const FName QueryStatName(TEXT(#QueryName));                                                            \
		return QueryStatName;                                                                                          \
	}()

// What a trace, sweep or overlap query leaves out and reports.
struct FCollisionQueryParams
{
	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false,
	                               const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<TWeakObjectPtr<AActor>>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents);
	void AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents);
	void ClearIgnoredActors() { IgnoredActors.Empty(); }
	void ClearIgnoredComponents() { IgnoredComponents.Empty(); }
	int32 GetNumIgnoredActors() const { return IgnoredActors.Num(); }
	int32 GetNumIgnoredComponents() const { return IgnoredComponents.Num(); }

	bool IsActorIgnored(const AActor* Actor) const;
	// The component itself or its owner is ignored.
	bool IsComponentIgnored(const UPrimitiveComponent* Component) const;

	FName TraceTag;
	FName OwnerTag;
	// Shapes here are all simple, so complex collision answers as simple collision does.
	bool bTraceComplex = false;
	// Shapes that the query starts inside are reported (time 0, start penetrating); off, they are left out.
	bool bFindInitialOverlaps = true;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;
	bool bIgnoreBlocks = false;
	bool bIgnoreTouches = false;

	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<FWeakObjectPtr> IgnoredActors;
	TArray<FWeakObjectPtr> IgnoredComponents;
};

// The parameters of a query made with a component's own shape and responses.
struct FComponentQueryParams : public FCollisionQueryParams
{
	FComponentQueryParams() = default;
	explicit FComponentQueryParams(FName InTraceTag, const AActor* InIgnoreActor = nullptr)
	    : FCollisionQueryParams(InTraceTag, false, InIgnoreActor)
	{
	}

	static const FComponentQueryParams DefaultComponentQueryParams;
};

// The query's own response to each object type it meets; the weaker of it and the object's response wins.
struct FCollisionResponseParams
{
	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block)
	    : CollisionResponse(DefaultResponse)
	{
	}
	explicit FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
	    : CollisionResponse(ResponseContainer)
	{
	}

	FCollisionResponseContainer CollisionResponse;

	static const FCollisionResponseParams DefaultResponseParam;
};

// The object types an object-type query finds.
struct FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects
	};

	// Finds nothing until types are added.
	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel);
	explicit FCollisionObjectQueryParams(const TArray<EObjectTypeQuery>& ObjectTypes);
	explicit FCollisionObjectQueryParams(const TArray<ECollisionChannel>& ObjectTypes);
	// Static and dynamic object types follow the project's channel configuration.
	explicit FCollisionObjectQueryParams(InitType QueryType);
	explicit FCollisionObjectQueryParams(int32 InObjectTypesToQuery)
	    : ObjectTypesToQuery(static_cast<uint32>(InObjectTypesToQuery))
	{
	}

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel);
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel);
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool Contains(ECollisionChannel Channel) const;
	int32 GetQueryBitfield() const { return static_cast<int32>(ObjectTypesToQuery); }
	static constexpr uint32 GetCollisionChannelBit(ECollisionChannel Channel) { return 1u << Channel; }

	uint32 ObjectTypesToQuery = 0;

	static const FCollisionObjectQueryParams DefaultObjectQueryParam;
};

// One component found by an overlap query.
struct FOverlapResult
{
	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }

	TWeakObjectPtr<AActor> Actor;
	TWeakObjectPtr<UPrimitiveComponent> Component;
	int32 ItemIndex = INDEX_NONE;
	bool bBlockingHit = false;
};
