#pragma once

#include "AI/NavigationSystemBase.h"
#include "NavMesh/NavMeshBuildSettings.h"
#include "NavigationPath.h"

class ANavMeshBoundsVolume;
class FCrowdManager;
class FRecastNavMesh;
class UPrimitiveComponent;

// A world's navigation: one tiled navigation mesh for the default agent, built from the collision geometry inside
// the navigation bounds volumes, the queries on it and the crowd.
//
// Geometry is read from the world's collision scene: every shape of a component that can affect navigation, has
// query collision and blocks pawns. Tiles are built only when bounds change: OnNavigationBoundsUpdated rebuilds the
// tiles under the volume's old and new bounds at once; a volume that begins play is built on the next tick unless it
// was updated before; one that ends play takes its tiles along. The mesh is built for the default character's
// capsule and step height.
class UNavigationSystemV1 : public UNavigationSystemBase
{
	DECLARE_CLASS_BODY(UNavigationSystemV1, UNavigationSystemBase)

public:
	UNavigationSystemV1();
	explicit UNavigationSystemV1(const FObjectInitializer& Initializer);
	~UNavigationSystemV1() override;

	static UNavigationSystemV1* GetCurrent(const UWorld* World);
	static UNavigationSystemV1* GetNavigationSystem(const UObject* WorldContextObject);

	// Builds what bounds are waiting for, then steers the crowd.
	void Tick(float DeltaSeconds) override;

	void OnNavigationBoundsAdded(ANavMeshBoundsVolume* NavVolume);
	void OnNavigationBoundsUpdated(ANavMeshBoundsVolume* NavVolume);
	void OnNavigationBoundsRemoved(ANavMeshBoundsVolume* NavVolume);

	const FNavAgentProperties& GetSupportedAgent() const;
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation,
	                              const FVector& Extent = INVALID_NAVEXTENT) const;
	FPathFindingResult FindPathSync(const FPathFindingQuery& Query) const;
	// A path, partial when the goal cannot be reached; none when either end is off the mesh.
	static FNavPathSharedPtr FindPathToLocationSynchronously(const UObject* WorldContextObject,
	                                                         const FVector& PathStart, const FVector& PathEnd,
	                                                         bool bAllowPartialPaths = true);
	// True when the straight walk along the mesh from RayStart is cut short, with where it stopped.
	static bool NavigationRaycast(const UObject* WorldContextObject, const FVector& RayStart, const FVector& RayEnd,
	                              FVector& HitLocation);
	int32 GetNumNavMeshTiles() const;
	FCrowdManager& GetCrowdManager() const;

	static bool DoesComponentAffectNavigation(const UPrimitiveComponent& Component);

private:
	struct FBoundsEntry
	{
		TWeakObjectPtr<ANavMeshBoundsVolume> Volume;
		FBox Bounds;
		bool bPending = false;
	};

	static UNavigationSystemBase* CreateForWorld(UWorld& World);
	void InitializeForWorld();
	FBoundsEntry* FindBounds(const ANavMeshBoundsVolume* NavVolume);
	TArray<FBox> GetBoundsMeeting(const FBox& Box) const;
	// Rebuilds, or takes out, every tile under the area.
	void RebuildArea(const FBox& Area);
	void RebuildTile(int32 TileX, int32 TileY);

	static const bool bRegistered;
	TArray<FBoundsEntry> NavBounds;
	TUniquePtr<FRecastNavMesh> NavMesh;
	TUniquePtr<FCrowdManager> Crowd;
};
