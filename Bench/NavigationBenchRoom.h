#pragma once

#include "BenchWorld.h"
#include "Components/BoxComponent.h"
#include "NavMeshBoundsVolume.h"
#include "NavigationSystem.h"

// A walled room of 20 by 20 m with a pillar in its middle and the navigation bounds round it, its mesh built.
class FNavigationBenchRoom : public FBenchWorld
{
public:
	static constexpr float RoomHalfSize = 1000.0f;

	explicit FNavigationBenchRoom(const TCHAR* PackageName) : FBenchWorld(PackageName)
	{
		AddWalledRoom(RoomHalfSize);
		AddBlock(FVector(0, 0, 300), FVector(150, 150, 300));
		Bounds = World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0, 0, 150));
		Bounds->GetBrushComponent()->SetBoxExtent(FVector(RoomHalfSize + 100, RoomHalfSize + 100, 250));
		NavSys = UNavigationSystemV1::GetCurrent(World);
		NavSys->OnNavigationBoundsUpdated(Bounds);
	}

	ANavMeshBoundsVolume* Bounds = nullptr;
	UNavigationSystemV1* NavSys = nullptr;
};
