#include "NavigationBenchRoom.h"

#include <benchmark/benchmark.h>

namespace
{
// The bench room with three crates besides its pillar.
class FNavMeshRoom : public FNavigationBenchRoom
{
public:
	FNavMeshRoom() : FNavigationBenchRoom(TEXT("/Game/Bench/NavMeshRoom"))
	{
		AddBlock(FVector(-500, 400, 50), FVector(60, 60, 50));
		AddBlock(FVector(450, -450, 40), FVector(80, 40, 40));
		AddBlock(FVector(300, 600, 100), FVector(50, 120, 100));
	}
};

// Placing a room of a pillar and three crates: every tile under its bounds built from its walls, floor and obstacles.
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
