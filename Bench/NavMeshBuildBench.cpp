#include "BenchWorld.h"
#include "Components/BoxComponent.h"
#include "NavMeshBoundsVolume.h"
#include "NavigationSystem.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float RoomHalfSize = 1000.0f;

// A walled room of 20 by 20 m with a pillar and three crates, and the navigation bounds round it.
class FNavMeshRoom : public FBenchWorld
{
public:
	FNavMeshRoom() : FBenchWorld(TEXT("/Game/Bench/NavMeshRoom"))
	{
		AddBlock(FVector(0, 0, -50), FVector(RoomHalfSize, RoomHalfSize, 50));
		AddBlock(FVector(RoomHalfSize, 0, 200), FVector(25, RoomHalfSize, 200));
		AddBlock(FVector(-RoomHalfSize, 0, 200), FVector(25, RoomHalfSize, 200));
		AddBlock(FVector(0, RoomHalfSize, 200), FVector(RoomHalfSize, 25, 200));
		AddBlock(FVector(0, -RoomHalfSize, 200), FVector(RoomHalfSize, 25, 200));
		AddBlock(FVector(0, 0, 300), FVector(150, 150, 300));
		AddBlock(FVector(-500, 400, 50), FVector(60, 60, 50));
		AddBlock(FVector(450, -450, 40), FVector(80, 40, 40));
		AddBlock(FVector(300, 600, 100), FVector(50, 120, 100));
		Bounds = World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0, 0, 150));
		Bounds->GetBrushComponent()->SetBoxExtent(FVector(RoomHalfSize + 100, RoomHalfSize + 100, 250));
		NavSys = UNavigationSystemV1::GetCurrent(World);
	}

	ANavMeshBoundsVolume* Bounds = nullptr;
	UNavigationSystemV1* NavSys = nullptr;
};

// Placing a room: every tile under its bounds built from its walls, floor and obstacles.
void NavMeshBuildRoomTiles(benchmark::State& State)
{
	FNavMeshRoom Room;
	for (auto _ : State)
	{
		Room.NavSys->OnNavigationBoundsUpdated(Room.Bounds);
	}
	State.counters["tiles"] = static_cast<double>(Room.NavSys->GetNumNavMeshTiles());
	FNavLocation Projected;
	State.counters["on mesh"] = Room.NavSys->ProjectPointToNavigation(FVector(-700, -700, 88), Projected) ? 1.0 : 0.0;
}
BENCHMARK(NavMeshBuildRoomTiles)->Unit(benchmark::kMillisecond);
} // namespace
