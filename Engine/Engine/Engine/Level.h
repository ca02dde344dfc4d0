#pragma once

#include "CoreUObject.h"

class AActor;
class UWorld;

// A level's actors in their list order: world settings, placed actors in factory order, then spawned actors in
// spawn order. BeginPlay is dispatched in this order.
class ULevel : public UObject
{
	DECLARE_CLASS_BODY(ULevel, UObject)

public:
	UWorld* GetWorld() const override;

	void AddActor(AActor* Actor) { Actors.Add(Actor); }
	void RemoveActor(AActor* Actor);
	// The live actors, in list order.
	TArray<AActor*> GetActors() const;
	bool ContainsActor(const AActor* Actor) const;
	void CompactActors();

	FTransform LevelTransform = FTransform::Identity;
	FString PackageName;
	bool bIsVisible = true;
	bool bIsPersistent = false;
	// Set when the level was turned after it was laid out, so texture streaming must work out its bounds again.
	bool bTextureStreamingRotationChanged = false;

private:
	TArray<TObjectPtr<AActor>> Actors;
};
