#include "Collision/PhysicsScene.h"

#include "Collision/PhysicsSceneGrid.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "HAL/PlatformMisc.h"
#include "UObject/UObjectAllocator.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <unordered_map>

namespace
{
// Room a moving shape's box keeps around it, and how many of its latest moves ahead it reaches, so that a shape
// moving on leaves its place in the broad phase alone for a few moves.
constexpr float MovingBoundsMargin = 2.0f;
constexpr float MovingBoundsLookahead = 4.0f;
// Tree passes that rebalance a tree after each change of it.
constexpr int32 RebalancePassesPerChange = 1;
// A query repeats an earlier one when its shape ends this close to where the earlier one ended.
constexpr float SameEndTolerance = 1.e-4f;

btVector3 ToBullet(const FVector& Vector)
{
	return btVector3(Vector.X, Vector.Y, Vector.Z);
}

btDbvtVolume ToVolume(const FBox& Box)
{
	return btDbvtVolume::FromMM(ToBullet(Box.Min), ToBullet(Box.Max));
}

bool Contains(const FBox& Outer, const FBox& Inner)
{
	return Outer.Min.X <= Inner.Min.X && Outer.Min.Y <= Inner.Min.Y && Outer.Min.Z <= Inner.Min.Z &&
	       Outer.Max.X >= Inner.Max.X && Outer.Max.Y >= Inner.Max.Y && Outer.Max.Z >= Inner.Max.Z;
}

// A sphere looks the same at every rotation.
bool IsRoundShape(const FCollisionGeometry& Shape)
{
	return Shape.Core == FCollisionGeometry::ECore::Segment && Shape.HalfLength == 0.0f;
}

bool HasSameShape(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	return A.Core == B.Core && A.HalfExtent == B.HalfExtent && A.HalfLength == B.HalfLength && A.Radius == B.Radius &&
	       (IsRoundShape(A) || A.Rotation == B.Rotation);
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

// A component's shape as the scene keeps it. Small shapes are listed in the grid, in each cell their room reaches: a
// still shape's room is its box, a moving one's has space for its next moves. One whose room is larger than a cell,
// or lies beyond the grid, stays in the tree of still or of moving shapes. Every move reads and writes all of it:
// laid out to fill two cache lines and no more.
struct alignas(64) FPhysicsSceneEntry
{
	UPrimitiveComponent* Component = nullptr;
	btDbvtNode* Leaf = nullptr;
	FCollisionGeometry Geometry;
	bool bMoving = false;
	bool bInGrid = false;
	FBox Bounds;
	// Its box in the grid, or a moving entry's in the tree of moving shapes.
	FBox Room;
};
static_assert(sizeof(FPhysicsSceneEntry) == 128);

void FPhysicsSceneHandle::Prefetch() const
{
	FPlatformMisc::PrefetchBlock(Entry, sizeof(FPhysicsSceneEntry));
}

struct FPhysicsScene::FImpl
{
	using FEntry = FPhysicsSceneEntry;

	void AddToGrid(FEntry& Entry)
	{
		Entry.bInGrid = true;
		Grid.Add(Entry.Room, &Entry);
	}

	void RemoveFromGrid(FEntry& Entry)
	{
		Entry.bInGrid = false;
		Grid.Remove(Entry.Room, &Entry);
	}

	// How far the memo's sweep went with one candidate: each is swept when a query first asks for it.
	enum class ESweepState : uint8
	{
		Unswept,
		Missed,
		Met
	};

	struct FCandidateSweep
	{
		ESweepState State = ESweepState::Unswept;
		FCollisionSweepContact Contact;
	};

	// The latest sweep made with a component's own shape: its candidates, whatever its filter said, and what
	// sweeping them found so far, as long as nothing but that component changed since.
	struct FSweepMemo
	{
		const UPrimitiveComponent* Self = nullptr;
		uint64 Generation = 0;
		FCollisionGeometry Shape;
		FVector Delta = FVector::ZeroVector;
		FBox Bounds;
		TArray<const FEntry*> Candidates;
		// One for each candidate, in the same order.
		TArray<FCandidateSweep> Sweeps;
	};

	// Appends the entries of the tree's leaves whose boxes meet Volume. The walk fetches both children of a node it
	// enters ahead of testing them: a tree of moving shapes is spread over memory, and its walks wait on it.
	void CollectLeaves(const btDbvt& Tree, const btDbvtVolume& Volume, TArray<const FEntry*>& OutEntries) const
	{
		if (!Tree.m_root)
		{
			return;
		}
		TArray<const btDbvtNode*>& Stack = WalkStack;
		Stack.Reset();
		Stack.Add(Tree.m_root);
		while (!Stack.IsEmpty())
		{
			const btDbvtNode* Node = Stack.Pop();
			if (!Intersect(Node->volume, Volume))
			{
				continue;
			}
			if (Node->isleaf())
			{
				OutEntries.Add(static_cast<const FEntry*>(Node->data));
				continue;
			}
			__builtin_prefetch(Node->childs[0]);
			__builtin_prefetch(Node->childs[1]);
			Stack.Add(Node->childs[0]);
			Stack.Add(Node->childs[1]);
		}
	}

	~FImpl()
	{
		for (auto& [Component, Entry] : Entries)
		{
			if (!Entry.bInGrid)
			{
				TreeOf(Entry).remove(Entry.Leaf);
			}
		}
	}

	btDbvt& TreeOf(const FEntry& Entry) { return Entry.bMoving ? MovingTree : StillTree; }

	void Rebalance(btDbvt& Tree) { Tree.optimizeIncremental(RebalancePassesPerChange); }

	// Something the memo may have met changed.
	void NoteChange(const UPrimitiveComponent* Component)
	{
		if (Component != Memo.Self)
		{
			++Generation;
		}
	}

	void Place(FEntry& Entry, const FBox& NewBounds, bool bIsNew)
	{
		const FBox OldBounds = Entry.Bounds;
		Entry.Bounds = NewBounds;
		if (bIsNew)
		{
			PlaceStill(Entry);
			return;
		}
		if (OldBounds.Min == NewBounds.Min && OldBounds.Max == NewBounds.Max)
		{
			return;
		}
		if (!Entry.bMoving && NewBounds.GetCenter() == OldBounds.GetCenter())
		{
			// Reshaped or turned where it stands.
			TakeOut(Entry);
			PlaceStill(Entry);
			return;
		}
		if (!Entry.bMoving)
		{
			// Once moved, a shape is taken for one that moves.
			TakeOut(Entry);
			Entry.bMoving = true;
			PlaceMoving(Entry, MakeMovingVolume(Entry, FVector::ZeroVector));
			return;
		}
		if (Contains(Entry.Room, NewBounds))
		{
			return;
		}
		if (Entry.bInGrid)
		{
			RemoveFromGrid(Entry);
		}
		PlaceMoving(Entry, MakeMovingVolume(Entry, NewBounds.GetCenter() - OldBounds.GetCenter()));
	}

	// Into the grid when its box fits there, else into the tree of still shapes.
	void PlaceStill(FEntry& Entry)
	{
		Entry.Room = Entry.Bounds;
		if (FPhysicsSceneGrid::Fits(Entry.Room))
		{
			AddToGrid(Entry);
			return;
		}
		Entry.Leaf = StillTree.insert(ToVolume(Entry.Bounds), &Entry);
		Rebalance(StillTree);
	}

	// Out of the grid or its tree, wherever it was placed.
	void TakeOut(FEntry& Entry)
	{
		if (Entry.bInGrid)
		{
			RemoveFromGrid(Entry);
			return;
		}
		btDbvt& Tree = TreeOf(Entry);
		Tree.remove(Entry.Leaf);
		Rebalance(Tree);
		Entry.Leaf = nullptr;
	}

	// Into the grid when its room fits there, else into the moving tree; out of the tree when it now fits the grid.
	void PlaceMoving(FEntry& Entry, btDbvtVolume Volume)
	{
		if (FPhysicsSceneGrid::Fits(Entry.Room))
		{
			if (Entry.Leaf)
			{
				MovingTree.remove(Entry.Leaf);
				Rebalance(MovingTree);
				Entry.Leaf = nullptr;
			}
			AddToGrid(Entry);
			return;
		}
		if (Entry.Leaf)
		{
			MovingTree.update(Entry.Leaf, Volume);
		}
		else
		{
			Entry.Leaf = MovingTree.insert(Volume, &Entry);
		}
		Rebalance(MovingTree);
	}

	// The moving entry's box with room for its next moves, noted in the entry too.
	static btDbvtVolume MakeMovingVolume(FEntry& Entry, const FVector& LastMove)
	{
		btDbvtVolume Volume = ToVolume(Entry.Bounds.ExpandBy(MovingBoundsMargin));
		Volume.SignedExpand(ToBullet(LastMove * MovingBoundsLookahead));
		Entry.Room = FBox(FVector(Volume.Mins().x(), Volume.Mins().y(), Volume.Mins().z()),
		                  FVector(Volume.Maxs().x(), Volume.Maxs().y(), Volume.Maxs().z()));
		return Volume;
	}

	// Every entry but Self whose box meets Bounds, into OutEntries.
	void GatherCandidates(const FBox& Bounds, const UPrimitiveComponent* Self, TArray<const FEntry*>& OutEntries) const
	{
		OutEntries.Reset();
		const FBox Padded = Bounds.ExpandBy(1.0f);
		const btDbvtVolume Volume = ToVolume(Padded);
		CollectLeaves(StillTree, Volume, OutEntries);
		CollectLeaves(MovingTree, Volume, OutEntries);
		Grid.Collect(Padded, OutEntries);
		OutEntries.RemoveAll([Self](const FEntry* Entry) { return Entry->Component == Self; });
	}

	const TArray<const FEntry*>& GatherCandidates(const FBox& Bounds, const UPrimitiveComponent* Self) const
	{
		GatherCandidates(Bounds, Self, Scratch);
		return Scratch;
	}

	bool CanReuseMemo(const FPhysicsSceneQuery& Query) const
	{
		return Query.Self && Query.Self == Memo.Self && Generation == Memo.Generation;
	}

	bool CanReuseMemoSweep(const FPhysicsSceneQuery& Query) const
	{
		return CanReuseMemo(Query) && HasSameShape(Query.Shape, Memo.Shape) &&
		       Query.Shape.Center == Memo.Shape.Center &&
		       FVector::DistSquared(Query.Shape.Center + Query.Delta, Memo.Shape.Center + Memo.Delta) <=
		           FMath::Square(SameEndTolerance);
	}

	static FBox GetSweepBounds(const FCollisionGeometry& Shape, const FVector& Delta)
	{
		const FBox Start = Shape.GetBounds();
		return Start + Start.ShiftBy(Delta);
	}

	// How the filter answers a candidate of a sweep or overlap within Bounds; one out of reach is ignored.
	static ECollisionResponse Answer(const FEntry& Entry, const FBox& Bounds, const FPhysicsSceneFilter& Filter)
	{
		if (!Entry.Bounds.Intersect(Bounds.ExpandBy(1.0f)) || !IsValid(Entry.Component))
		{
			return ECR_Ignore;
		}
		return Filter(*Entry.Component);
	}

	// Starts the memo for the query's sweep, with nothing swept yet.
	void RememberSweep(const FPhysicsSceneQuery& Query) const
	{
		Memo.Self = Query.Self;
		Memo.Generation = Generation;
		Memo.Shape = Query.Shape;
		Memo.Delta = Query.Delta;
		Memo.Bounds = GetSweepBounds(Query.Shape, Query.Delta);
		GatherCandidates(Memo.Bounds, Query.Self, Memo.Candidates);
		Memo.Sweeps.Reset();
		Memo.Sweeps.SetNum(Memo.Candidates.Num());
	}

	// What the query's sweep meets among the candidates its filter does not ignore, in no particular order.
	void FindHits(const FPhysicsSceneQuery& Query, TArray<FPhysicsSceneHit>& OutHits) const
	{
		if (!Query.Self)
		{
			const FBox Bounds = GetSweepBounds(Query.Shape, Query.Delta);
			for (const FEntry* Entry : GatherCandidates(Bounds, nullptr))
			{
				FPhysicsSceneHit Hit{Entry->Component, Answer(*Entry, Bounds, Query.Filter), {}};
				if (Hit.Response != ECR_Ignore &&
				    CollisionGeometry::Sweep(Query.Shape, Query.Delta, Entry->Geometry, Hit.Contact))
				{
					OutHits.Add(Hit);
				}
			}
			return;
		}
		// A query with the shape of the memo's sweep is answered from it, with the memo's own move.
		if (!CanReuseMemoSweep(Query))
		{
			RememberSweep(Query);
		}
		for (int32 Index = 0; Index < Memo.Candidates.Num(); ++Index)
		{
			const FEntry& Entry = *Memo.Candidates[Index];
			const ECollisionResponse Response = Answer(Entry, Memo.Bounds, Query.Filter);
			if (Response == ECR_Ignore)
			{
				continue;
			}
			FCandidateSweep& Sweep = Memo.Sweeps[Index];
			if (Sweep.State == ESweepState::Unswept)
			{
				const bool bMet = CollisionGeometry::Sweep(Memo.Shape, Memo.Delta, Entry.Geometry, Sweep.Contact);
				Sweep.State = bMet ? ESweepState::Met : ESweepState::Missed;
			}
			if (Sweep.State == ESweepState::Met)
			{
				OutHits.Add(FPhysicsSceneHit{Entry.Component, Response, Sweep.Contact});
			}
		}
	}

	btDbvt StillTree;
	btDbvt MovingTree;
	// Beside the components' own memory, so that a move reads its entry from pages it already reads.
	std::unordered_map<const UPrimitiveComponent*, FEntry, std::hash<const UPrimitiveComponent*>,
	                   std::equal_to<const UPrimitiveComponent*>,
	                   TUObjectMemoryAllocator<std::pair<const UPrimitiveComponent* const, FEntry>>>
	    Entries;
	FPhysicsSceneGrid Grid;
	uint64 Generation = 0;
	// Queries fill these; nothing they call queries the scene again.
	mutable FSweepMemo Memo;
	mutable TArray<const FEntry*> Scratch;
	mutable TArray<const btDbvtNode*> WalkStack;
};

FPhysicsScene::FPhysicsScene() : Impl(MakeUnique<FImpl>()) {}

FPhysicsScene::~FPhysicsScene() = default;

void FPhysicsScene::UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry)
{
	FPhysicsSceneHandle Handle;
	UpdateComponent(Component, Geometry, Handle);
}

void FPhysicsScene::UpdateComponent(UPrimitiveComponent* Component, const FCollisionGeometry& Geometry,
                                    FPhysicsSceneHandle& Handle)
{
	FImpl::FEntry* Known = static_cast<FImpl::FEntry*>(Handle.Entry);
	FImpl::FEntry& Entry =
	    Handle.Scene == this && Known && Known->Component == Component ? *Known : Impl->Entries[Component];
	Handle.Scene = this;
	Handle.Entry = &Entry;
	const bool bIsNew = !Entry.Component;
	Entry.Component = Component;
	Impl->NoteChange(Component);
	Entry.Geometry = Geometry;
	Impl->Place(Entry, Geometry.GetBounds(), bIsNew);
}

void FPhysicsScene::RemoveComponent(const UPrimitiveComponent* Component)
{
	const auto Found = Impl->Entries.find(Component);
	if (Found == Impl->Entries.end())
	{
		return;
	}
	Impl->NoteChange(Component);
	if (Component == Impl->Memo.Self)
	{
		Impl->Memo.Self = nullptr;
	}
	Impl->TakeOut(Found->second);
	Impl->Entries.erase(Found);
}

bool FPhysicsScene::ContainsComponent(const UPrimitiveComponent* Component) const
{
	return Impl->Entries.contains(Component);
}

const FCollisionGeometry* FPhysicsScene::FindGeometry(const UPrimitiveComponent* Component) const
{
	const auto Found = Impl->Entries.find(Component);
	return Found == Impl->Entries.end() ? nullptr : &Found->second.Geometry;
}

int32 FPhysicsScene::GetNumComponents() const
{
	return static_cast<int32>(Impl->Entries.size());
}

void FPhysicsScene::Sweep(const FPhysicsSceneQuery& Query, TArray<FPhysicsSceneHit>& OutHits) const
{
	OutHits.Reset();
	Impl->FindHits(Query, OutHits);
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

void FPhysicsScene::Overlap(const FPhysicsSceneQuery& Query, TArray<FPhysicsSceneOverlap>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const FBox Bounds = Query.Shape.GetBounds();
	const bool bFromMemo = Impl->CanReuseMemo(Query) && Contains(Impl->Memo.Bounds, Bounds);
	for (const FImpl::FEntry* Entry : bFromMemo ? Impl->Memo.Candidates : Impl->GatherCandidates(Bounds, Query.Self))
	{
		FPhysicsSceneOverlap Overlap{Entry->Component, FImpl::Answer(*Entry, Bounds, Query.Filter), {}};
		if (Overlap.Response == ECR_Ignore)
		{
			continue;
		}
		Overlap.Penetration = CollisionGeometry::ComputePenetration(Query.Shape, Entry->Geometry);
		if (Overlap.Penetration.Depth > CollisionGeometry::OverlapTolerance)
		{
			OutOverlaps.Add(Overlap);
		}
	}
	OutOverlaps.Sort([](const FPhysicsSceneOverlap& A, const FPhysicsSceneOverlap& B)
	                 { return A.Component->GetCollisionCreationOrder() < B.Component->GetCollisionCreationOrder(); });
}

bool FPhysicsScene::AppendOverlapResults(const FPhysicsSceneQuery& Query, TArray<FOverlapResult>& OutOverlaps) const
{
	TArray<FPhysicsSceneOverlap> Overlaps;
	Overlap(Query, Overlaps);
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

void FPhysicsScene::CollectShapes(const FBox& Bounds, TArray<FPhysicsSceneShape>& OutShapes) const
{
	OutShapes.Reset();
	for (const FImpl::FEntry* Entry : Impl->GatherCandidates(Bounds, nullptr))
	{
		if (IsValid(Entry->Component) && Entry->Bounds.Intersect(Bounds))
		{
			OutShapes.Add(FPhysicsSceneShape{Entry->Component, Entry->Geometry, Entry->bMoving});
		}
	}
	OutShapes.Sort([](const FPhysicsSceneShape& A, const FPhysicsSceneShape& B)
	               { return A.Component->GetCollisionCreationOrder() < B.Component->GetCollisionCreationOrder(); });
}

ECollisionResponse FChannelQueryFilter::operator()(const UPrimitiveComponent& Component) const
{
	if (!IsQueryable(Component, Params))
	{
		return ECR_Ignore;
	}
	const ECollisionResponse ComponentResponse = Component.GetCollisionResponseToChannel(TraceChannel);
	const ECollisionResponse QueryResponse =
	    ResponseParams.CollisionResponse.GetResponse(Component.GetCollisionObjectType());
	return ApplyTouchAndBlockFilters(FMath::Min(ComponentResponse, QueryResponse), Params);
}

ECollisionResponse FObjectQueryFilter::operator()(const UPrimitiveComponent& Component) const
{
	if (!IsQueryable(Component, Params) || !ObjectParams.Contains(Component.GetCollisionObjectType()))
	{
		return ECR_Ignore;
	}
	return ApplyTouchAndBlockFilters(FoundResponse, Params);
}

ECollisionResponse FComponentQueryFilter::operator()(const UPrimitiveComponent& Component) const
{
	if (&Component == &QueryComponent || !IsQueryable(Component, Params))
	{
		return ECR_Ignore;
	}
	return ApplyTouchAndBlockFilters(
	    FPhysicsScene::GetComponentQueryResponse(QueryComponent, QueryObjectType, Component), Params);
}

FChannelQueryFilter FPhysicsScene::MakeChannelFilter(ECollisionChannel TraceChannel,
                                                     const FCollisionQueryParams& Params,
                                                     const FCollisionResponseParams& ResponseParams)
{
	return {TraceChannel, Params, ResponseParams};
}

FObjectQueryFilter FPhysicsScene::MakeObjectFilter(const FCollisionObjectQueryParams& ObjectParams,
                                                   const FCollisionQueryParams& Params,
                                                   ECollisionResponse FoundResponse)
{
	return {ObjectParams, Params, FoundResponse};
}

FComponentQueryFilter FPhysicsScene::MakeComponentFilter(const UPrimitiveComponent& QueryComponent,
                                                         ECollisionChannel QueryObjectType,
                                                         const FCollisionQueryParams& Params)
{
	return {QueryComponent, QueryObjectType, Params};
}

ECollisionResponse FPhysicsScene::GetComponentQueryResponse(const UPrimitiveComponent& QueryComponent,
                                                            ECollisionChannel QueryObjectType,
                                                            const UPrimitiveComponent& Component)
{
	return FMath::Min(QueryComponent.GetCollisionResponseToChannel(Component.GetCollisionObjectType()),
	                  Component.GetCollisionResponseToChannel(QueryObjectType));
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
