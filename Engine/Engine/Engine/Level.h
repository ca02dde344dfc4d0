#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"

class AActor;
class UWorld;

// A level's actors in their list order: world settings, placed actors in factory order, then spawned actors in
// spawn order. BeginPlay is dispatched in this order.
class ULevel : public UObject
{
	DECLARE_CLASS_BODY(ULevel, UObject)

public:
	// One pass a tick group for controllers, one for the rest, and last the actors whose group never ticks.
	static constexpr int32 NumTickedGroups = TG_PostUpdateWork - TG_PrePhysics + 1;
	static constexpr int32 NumTickPasses = NumTickedGroups * 2 + 1;

	UWorld* GetWorld() const override;

	void AddActor(AActor* Actor);
	void RemoveActor(AActor* Actor);
	// The actor's entry is cleared at once, without reading any other actor; CompactActors drops it.
	void ReleaseActor(AActor* Actor);
	// The live actors, in list order.
	TArray<AActor*> GetActors() const;
	bool ContainsActor(const AActor* Actor) const;
	void CompactActors();

	// Files a begun-play actor in the tick pass of its group, in list order.
	void AddTicker(AActor* Actor);
	// Ticks the actors of one pass in list order; while paused, only those that tick even when paused. Actors
	// that ended play, were destroyed or freed leave the pass here; one whose group changed ticks in this pass
	// once more and is added to OutRefiled, to be filed again once the frame's ticks are done.
	void RunTickPass(int32 Pass, float DeltaSeconds, ELevelTick TickType, TArray<AActor*>& OutRefiled);

	FTransform LevelTransform = FTransform::Identity;
	FString PackageName;
	bool bIsVisible = true;
	bool bIsPersistent = false;
	// Set when the level was turned after it was laid out, so texture streaming must work out its bounds again.
	bool bTextureStreamingRotationChanged = false;

private:
	// An actor with its place in the list: entries stay sorted by it, so an actor is found by a search that reads
	// no actor.
	struct FEntry
	{
		AActor* Actor = nullptr;
		FWeakObjectPtr Handle;
		uint64 Order = 0;

		AActor* Resolve() const { return Handle.Get() ? Actor : nullptr; }
		bool IsCleared() const { return Handle.IsExplicitlyNull(); }
	};

	// Asks for the memory of the actors a few places after Index, and what their first ticking component reads.
	static void PrefetchTicksAfter(const TArray<FEntry>& Entries, int32 Index);
	static bool IsTickedGroup(int32 Group);
	static int32 GetTickPass(const AActor& Actor);
	static bool IsInTickPass(const AActor& Actor, int32 Pass);
	// INDEX_NONE when the actor has no entry.
	static int32 FindEntry(const TArray<FEntry>& Entries, const AActor& Actor);
	static void InsertInOrder(TArray<FEntry>& Entries, const FEntry& Entry);

	TArray<FEntry> Actors;
	TArray<FEntry> TickPasses[NumTickPasses];
	uint64 NextOrder = 0;
	int32 NumReleased = 0;
};
