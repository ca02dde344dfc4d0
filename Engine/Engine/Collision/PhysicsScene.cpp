#include "Collision/PhysicsScene.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

#include <btBulletCollisionCommon.h>

#include <memory>
#include <unordered_map>

namespace
{
btVector3 ToBullet(const FVector& Vector)
{
	return btVector3(Vector.X, Vector.Y, Vector.Z);
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const FCollisionGeometry& Geometry)
{
	if (Geometry.Core == FCollisionGeometry::ECore::Box)
	{
		return std::make_unique<btBoxShape>(ToBullet(Geometry.HalfExtent));
	}
	if (Geometry.HalfLength > 0.0f)
	{
		return std::make_unique<btCapsuleShapeZ>(Geometry.Radius, 2.0f * Geometry.HalfLength);
	}
	return std::make_unique<btSphereShape>(Geometry.Radius);
}

bool HasSameShape(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	return A.Core == B.Core && A.HalfExtent == B.HalfExtent && A.HalfLength == B.HalfLength && A.Radius == B.Radius;
}

ECollisionResponse ApplyTouchAndBlockFilters(ECollisionResponse Response, const FCollisionQueryParams& Params)
{
	if ((Response == ECR_Block && Params.bIgnoreBlocks) || (Response == ECR_Overlap && Params.bIgnoreTouches))
	{
		return ECR_Ignore;
	}
	return Response;
}

bool IsQueryable(const UPrimitiveComponent& Component, const FCollisionQueryParams& Params)
{
	return Component.IsQueryCollisionEnabled() && !Params.IsComponentIgnored(&Component);
}
} // namespace

// Bullet keeps the broad phase only; it never simulates, so pairs are not cached.
struct FPhysicsScene::FImpl
{
	struct FEntry
	{
		TWeakObjectPtr<UPrimitiveComponent> Component;
		FCollisionGeometry Geometry;
		std::unique_ptr<btCollisionShape> Shape;
		std::unique_ptr<btCollisionObject> Object;
	};

	struct FCandidateCollector : public btBroadphaseAabbCallback
	{
		TArray<const FEntry*> Entries;
		bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			Entries.Add(static_cast<const FEntry*>(Object->getUserPointer()));
			return true;
		}
	};

	FImpl() : Broadphase(&PairCache), World(&Dispatcher, &Broadphase, &Configuration)
	{
		Broadphase.m_deferedcollide = true;
	}
	~FImpl()
	{
		for (auto& [Component, Entry] : Entries)
		{
			World.removeCollisionObject(Entry->Object.get());
		}
	}

	TArray<const FEntry*> GatherCandidates(const FBox& Bounds) const
	{
		FCandidateCollector Collector;
		const FBox Padded = Bounds.ExpandBy(1.0f);
		Broadphase.aabbTest(ToBullet(Padded.Min), ToBullet(Padded.Max), Collector);
		return Collector.Entries;
	}

	btNullPairCache PairCache;
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{&Configuration};
	// Its tree queries are not const, though they change nothing.
	mutable btDbvtBroadphase Broadphase;
	btCollisionWorld World;
	std::unordered_map<const UPrimitiveComponent*, std::unique_ptr<FEntry>> Entries;
};

FPhysicsScene::FPhysicsScene() : Impl(MakeUnique<FImpl>()) {}

FPhysicsScene::~FPhysicsScene() = default;

void FPhysicsScene::UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry)
{
	std::unique_ptr<FImpl::FEntry>& Entry = Impl->Entries[Component];
	const bool bIsNew = !Entry;
	if (bIsNew)
	{
		Entry = std::make_unique<FImpl::FEntry>();
		Entry->Component = Component;
		Entry->Object = std::make_unique<btCollisionObject>();
		Entry->Object->setUserPointer(Entry.get());
		Entry->Object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
	}
	if (bIsNew || !HasSameShape(Entry->Geometry, Geometry))
	{
		Entry->Shape = MakeBulletShape(Geometry);
		Entry->Object->setCollisionShape(Entry->Shape.get());
	}
	Entry->Geometry = Geometry;
	const FQuat& Rotation = Geometry.Rotation;
	Entry->Object->setWorldTransform(
	    btTransform(btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W), ToBullet(Geometry.Center)));
	if (bIsNew)
	{
		Impl->World.addCollisionObject(Entry->Object.get());
	}
	else
	{
		Impl->World.updateSingleAabb(Entry->Object.get());
	}
}

void FPhysicsScene::RemoveComponent(const UPrimitiveComponent* Component)
{
	const auto Found = Impl->Entries.find(Component);
	if (Found == Impl->Entries.end())
	{
		return;
	}
	Impl->World.removeCollisionObject(Found->second->Object.get());
	Impl->Entries.erase(Found);
}

bool FPhysicsScene::ContainsComponent(const UPrimitiveComponent* Component) const
{
	return Impl->Entries.contains(Component);
}

const FCollisionGeometry* FPhysicsScene::FindGeometry(const UPrimitiveComponent* Component) const
{
	const auto Found = Impl->Entries.find(Component);
	return Found == Impl->Entries.end() ? nullptr : &Found->second->Geometry;
}

int32 FPhysicsScene::GetNumComponents() const
{
	return static_cast<int32>(Impl->Entries.size());
}

void FPhysicsScene::Sweep(const FCollisionGeometry& Shape, const FVector& Delta, const FResponseFilter& Filter,
                          TArray<FPhysicsSceneHit>& OutHits) const
{
	OutHits.Reset();
	const FBox Start = Shape.GetBounds();
	for (const FImpl::FEntry* Entry : Impl->GatherCandidates(Start + Start.ShiftBy(Delta)))
	{
		UPrimitiveComponent* Component = Entry->Component.Get();
		if (!Component)
		{
			continue;
		}
		FPhysicsSceneHit Hit;
		Hit.Component = Component;
		Hit.Response = Filter(*Component);
		if (Hit.Response != ECR_Ignore && CollisionGeometry::Sweep(Shape, Delta, Entry->Geometry, Hit.Contact))
		{
			OutHits.Add(Hit);
		}
	}
	OutHits.Sort(
	    [](const FPhysicsSceneHit& A, const FPhysicsSceneHit& B)
	    {
		    if (A.Contact.Time != B.Contact.Time)
		    {
			    return A.Contact.Time < B.Contact.Time;
		    }
		    // A touch entered with a block comes before it, so that queries keep it up to the block.
		    if ((A.Response == ECR_Block) != (B.Response == ECR_Block))
		    {
			    return B.Response == ECR_Block;
		    }
		    return A.Component->GetCollisionCreationOrder() < B.Component->GetCollisionCreationOrder();
	    });
}

void FPhysicsScene::Overlap(const FCollisionGeometry& Shape, const FResponseFilter& Filter,
                            TArray<FPhysicsSceneOverlap>& OutOverlaps) const
{
	OutOverlaps.Reset();
	for (const FImpl::FEntry* Entry : Impl->GatherCandidates(Shape.GetBounds()))
	{
		UPrimitiveComponent* Component = Entry->Component.Get();
		if (!Component)
		{
			continue;
		}
		FPhysicsSceneOverlap Overlap;
		Overlap.Component = Component;
		Overlap.Response = Filter(*Component);
		if (Overlap.Response == ECR_Ignore)
		{
			continue;
		}
		Overlap.Penetration = CollisionGeometry::ComputePenetration(Shape, Entry->Geometry);
		if (Overlap.Penetration.Depth > CollisionGeometry::OverlapTolerance)
		{
			OutOverlaps.Add(Overlap);
		}
	}
	OutOverlaps.Sort([](const FPhysicsSceneOverlap& A, const FPhysicsSceneOverlap& B)
	                 { return A.Component->GetCollisionCreationOrder() < B.Component->GetCollisionCreationOrder(); });
}

FPhysicsScene::FResponseFilter FPhysicsScene::MakeChannelFilter(ECollisionChannel TraceChannel,
                                                                const FCollisionQueryParams& Params,
                                                                const FCollisionResponseParams& ResponseParams)
{
	return [TraceChannel, &Params, &ResponseParams](const UPrimitiveComponent& Component)
	{
		if (!IsQueryable(Component, Params))
		{
			return ECR_Ignore;
		}
		const ECollisionResponse ComponentResponse = Component.GetCollisionResponseToChannel(TraceChannel);
		const ECollisionResponse QueryResponse =
		    ResponseParams.CollisionResponse.GetResponse(Component.GetCollisionObjectType());
		return ApplyTouchAndBlockFilters(FMath::Min(ComponentResponse, QueryResponse), Params);
	};
}

FPhysicsScene::FResponseFilter FPhysicsScene::MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams,
                                                               const FCollisionQueryParams& Params,
                                                               ECollisionResponse FoundResponse)
{
	return [&ObjectParams, &Params, FoundResponse](const UPrimitiveComponent& Component)
	{
		if (!IsQueryable(Component, Params) || !ObjectParams.Contains(Component.GetCollisionObjectType()))
		{
			return ECR_Ignore;
		}
		return ApplyTouchAndBlockFilters(FoundResponse, Params);
	};
}

FPhysicsScene::FResponseFilter FPhysicsScene::MakeComponentFilter(const UPrimitiveComponent& QueryComponent,
                                                                  ECollisionChannel QueryObjectType,
                                                                  const FCollisionQueryParams& Params)
{
	return [&QueryComponent, QueryObjectType, &Params](const UPrimitiveComponent& Component)
	{
		if (&Component == &QueryComponent || !IsQueryable(Component, Params))
		{
			return ECR_Ignore;
		}
		const ECollisionResponse QueryResponse =
		    QueryComponent.GetCollisionResponseToChannel(Component.GetCollisionObjectType());
		const ECollisionResponse ComponentResponse = Component.GetCollisionResponseToChannel(QueryObjectType);
		return ApplyTouchAndBlockFilters(FMath::Min(QueryResponse, ComponentResponse), Params);
	};
}

FHitResult FPhysicsScene::MakeHitResult(const FPhysicsSceneHit& SceneHit, const FVector& Start, const FVector& End)
{
	const FCollisionSweepContact& Contact = SceneHit.Contact;
	FHitResult Hit(Start, End);
	Hit.bBlockingHit = SceneHit.Response == ECR_Block;
	Hit.bStartPenetrating = Contact.bStartPenetrating;
	Hit.Time = Contact.Time;
	Hit.Location = Start + (End - Start) * Contact.Time;
	Hit.Distance = FVector::Dist(Start, Hit.Location);
	Hit.ImpactPoint = Contact.ImpactPoint;
	Hit.Normal = Contact.Normal;
	Hit.ImpactNormal = Contact.Normal;
	Hit.PenetrationDepth = Contact.PenetrationDepth;
	Hit.Component = SceneHit.Component;
	Hit.Actor = SceneHit.Component->GetOwner();
	return Hit;
}

bool FPhysicsScene::AppendOverlapResults(const FCollisionGeometry& Shape, const FResponseFilter& Filter,
                                         TArray<FOverlapResult>& OutOverlaps) const
{
	TArray<FPhysicsSceneOverlap> Overlaps;
	Overlap(Shape, Filter, Overlaps);
	bool bBlocked = false;
	for (const FPhysicsSceneOverlap& SceneOverlap : Overlaps)
	{
		FOverlapResult& Result = OutOverlaps.Add_GetRef(FOverlapResult());
		Result.Component = SceneOverlap.Component;
		Result.Actor = SceneOverlap.Component->GetOwner();
		Result.bBlockingHit = SceneOverlap.Response == ECR_Block;
		bBlocked |= Result.bBlockingHit;
	}
	return bBlocked;
}
