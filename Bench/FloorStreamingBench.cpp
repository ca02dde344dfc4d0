#include "BenchWorld.h"
#include "Blueprints/BP_KRAGCharacter.h"
#include "CoreGlobals.h"
#include "Engine/LevelStreamingDynamic.h"
#include "Floors/BP_ProcGenDoor.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoom.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/KRAGPlayerController.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;

// A bench world with a room whose one door leads on, and a floor generator that streams corridors in behind the
// doors it is given.
class FFloorBench
{
public:
	FFloorBench() : Bench(TEXT("/Game/Bench/Floor"))
	{
		UWorld* World = Bench.World;
		Bench.AddBlock(FVector(0, 0, -10), FVector(500, 500, 10));
		AProcGenRoom* Room = World->SpawnActorDeferred<AProcGenRoom>(AProcGenRoom::StaticClass(), FTransform::Identity);
		Exit =
		    World->SpawnActor<AProcGenDoor>(ABP_ProcGenDoor::StaticClass(), FVector(0, 500, 100), FRotator(0, -90, 0));
		Exit->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
		Room->FinishSpawning(FTransform::Identity);
		UProcGenRoomsDataAsset* Rooms = NewObject<UProcGenRoomsDataAsset>();
		Rooms->Rooms = {{TEXT("/Game/Levels/Rooms/Corridor"), 1.0f, false}};
		Manager = NewObject<UProcGenManagerComponent>(Room);
		Manager->SetRoomsDataAsset(Rooms);
	}

	void StepFrame() const
	{
		++GFrameCounter;
		Bench.World->Tick(FrameStep);
	}
	// Streams a corridor in behind the door and runs frames until it is placed; the new room's free door.
	AProcGenDoor* AddRoomBehind(AProcGenDoor* Door) const
	{
		Manager->GenerateRoom(Door, false);
		while (!Manager->PendingRoomLoads.IsEmpty())
		{
			StepFrame();
		}
		const AProcGenDoor* Entrance = Door->PairedDoor.Get();
		for (const TWeakObjectPtr<AProcGenDoor>& Other : Entrance->Room->Doors)
		{
			if (Other.Get() != Entrance)
			{
				return Other.Get();
			}
		}
		return nullptr;
	}

	FBenchWorld Bench;
	AProcGenDoor* Exit = nullptr;
	UProcGenManagerComponent* Manager = nullptr;
};

// One corridor streamed in behind a door, its actors built and moved into place with their overlaps, its
// entrance paired and opened; then unloaded and freed, as the floor does behind the player. Two frames of
// streaming and one of unloading, in a world of nothing else.
void StreamInAndPlaceRoom(benchmark::State& State)
{
	const FFloorBench Floor;
	for (auto _ : State)
	{
		Floor.AddRoomBehind(Floor.Exit);
		Floor.Manager->LoadedRoomLevels[0]->SetIsRequestingUnloadAndRemoval(true);
		Floor.Manager->LoadedRoomLevels.Reset();
		Floor.StepFrame();
		CollectGarbage();
	}
}
BENCHMARK(StreamInAndPlaceRoom)->Unit(benchmark::kMicrosecond);

// One frame of a floor with five corridors placed one behind the other and the player walking up and down the
// first of them, clear of its doorways.
void FloorFrameWithFiveRooms(benchmark::State& State)
{
	const FFloorBench Floor;
	AProcGenDoor* Door = Floor.Exit;
	for (int32 Room = 0; Room < 5; ++Room)
	{
		Door = Floor.AddRoomBehind(Door);
	}
	UWorld* World = Floor.Bench.World;
	AKRAGCharacterBase* Player =
	    World->SpawnActor<ABP_KRAGCharacter>(ABP_KRAGCharacter::StaticClass(), FVector(0, 900, 100));
	AKRAGPlayerController* Controller = World->SpawnActor<AKRAGPlayerController>(AKRAGPlayerController::StaticClass());
	Controller->Possess(Player);
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Floor.StepFrame();
	}
	int32 Frame = 0;
	for (auto _ : State)
	{
		const float Direction = (Frame / 20) % 2 == 0 ? 1.0f : -1.0f;
		Player->AddMovementInput(FVector(0.0f, Direction, 0.0f), 1.0f);
		Floor.StepFrame();
		++Frame;
	}
	State.counters["actors"] = static_cast<double>(World->GetAllActors().Num());
	State.counters["rooms"] = static_cast<double>(Floor.Manager->LoadedRoomLevels.Num());
	State.counters["player_y"] = Player->GetActorLocation().Y;
}
BENCHMARK(FloorFrameWithFiveRooms)->Unit(benchmark::kMicrosecond);
} // namespace
