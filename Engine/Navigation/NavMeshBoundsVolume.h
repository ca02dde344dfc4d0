#pragma once

#include "GameFramework/Actor.h"
#include "Math/Box.h"

class UBoxComponent;

// A box in which the navigation mesh is built. It joins its world's navigation when it begins play (built on the
// navigation's next tick unless the bounds are updated first) and leaves it, taking its tiles along, when it ends
// play. Whoever moves or resizes it tells the navigation system through OnNavigationBoundsUpdated.
class ANavMeshBoundsVolume : public AActor
{
	DECLARE_CLASS_BODY(ANavMeshBoundsVolume, AActor)

public:
	ANavMeshBoundsVolume();
	explicit ANavMeshBoundsVolume(const FObjectInitializer& Initializer);

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	UBoxComponent* GetBrushComponent() const { return BrushComponent.Get(); }
	// The world box the mesh is built in.
	FBox GetNavigationBounds() const;

private:
	TObjectPtr<UBoxComponent> BrushComponent;
};
