#include "AIController.h"
#include "BenchWorld.h"
#include "Blueprints/BP_KRAGCharacter.h"
#include "BrainComponent.h"
#include "Components/BoxComponent.h"
#include "CoreGlobals.h"
#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/BP_SimpleEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGPlayerController.h"
#include "Guns/BulletBase.h"
#include "Kismet/GameplayStatics.h"
#include "NavMeshBoundsVolume.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
constexpr float RoomHalfSize = 1500.0f;
// The player moves between two corners this often, so the enemies keep walking rather than stand at their goal.
constexpr int32 FramesBetweenPlayerMoves = 120;

// The class of enemy number Index of a room.
using FEnemyClassChooser = UClass* (*)(int32 Index);

UClass* ChooseSimpleEnemy(int32)
{
	return ABP_SimpleEnemy::StaticClass();
}

// Each kind of the floor in turn.
UClass* ChooseMixedEnemy(int32 Index)
{
	UClass* const Kinds[] = {ABP_MeleeEnemy::StaticClass(), ABP_RangedEnemy::StaticClass(),
	                         ABP_LargeEnemy::StaticClass(), ABP_SpeedEnemy::StaticClass()};
	return Kinds[Index % 4];
}

// A walled room of 30 by 30 m with two pillars and its navigation, the player in it and Count enemies spread over
// it, each past its spawn-in and running its tree.
class FEnemyRoom : public FBenchWorld
{
public:
	FEnemyRoom(int32 Count, FEnemyClassChooser ChooseClass) : FBenchWorld(TEXT("/Game/Bench/EnemyRoom"))
	{
		AddWalledRoom(RoomHalfSize);
		AddBlock(FVector(-400, 900, 200), FVector(120, 120, 200));
		AddBlock(FVector(500, 1000, 200), FVector(80, 200, 200));
		World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0, 0, 150))
		    ->GetBrushComponent()
		    ->SetBoxExtent(FVector(RoomHalfSize + 100, RoomHalfSize + 100, 250));
		Player = World->SpawnActor<ABP_KRAGCharacter>(ABP_KRAGCharacter::StaticClass(), PlayerSpots[0]);
		// The enemies stop their trees once the player dies, and the fighting kinds would kill it in seconds.
		Player->GetHealthComponent()->SetInvincible(true);
		World->SpawnActor<AKRAGPlayerController>(AKRAGPlayerController::StaticClass())->Possess(Player);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const float X = -1200.0f + 2400.0f * static_cast<float>(Index % 9) / 8.0f;
			const float Y = -1200.0f + 200.0f * static_cast<float>(Index / 9);
			Enemies.Add(World->SpawnActor<ABaseEnemy>(ChooseClass(Index), FVector(X, Y, 100)));
		}
		for (int32 WarmUpFrame = 0; WarmUpFrame < 90; ++WarmUpFrame)
		{
			Step();
		}
	}

	void Step()
	{
		if (++Frame % FramesBetweenPlayerMoves == 0)
		{
			Player->SetActorLocation(PlayerSpots[(Frame / FramesBetweenPlayerMoves) % 2]);
		}
		++GFrameCounter;
		World->Tick(FrameStep);
	}

	// How many enemies still run their trees: all of them, or the frames measured were of a room standing still.
	void ReportThinking(benchmark::State& State) const
	{
		int32 Thinking = 0;
		for (const ABaseEnemy* Enemy : Enemies)
		{
			const AAIController* AI = Cast<AAIController>(Enemy->GetController());
			Thinking += AI && AI->GetBrainComponent() && AI->GetBrainComponent()->IsRunning() ? 1 : 0;
		}
		State.counters["thinking"] = static_cast<double>(Thinking);
		if (Thinking < Enemies.Num())
		{
			State.SkipWithError("enemies stopped running their trees");
		}
	}

	inline static const FVector PlayerSpots[] = {FVector(-1100, 1100, 100), FVector(1100, -1100, 100)};
	ABP_KRAGCharacter* Player = nullptr;
	TArray<ABaseEnemy*> Enemies;
	int32 Frame = 0;
};

// One frame of a room full of enemies walking to the player through the crowd. Arg: the number of enemies.
void EnemyRoomFrame(benchmark::State& State)
{
	FEnemyRoom Room(static_cast<int32>(State.range(0)), ChooseSimpleEnemy);
	for (auto _ : State)
	{
		Room.Step();
	}
	Room.ReportThinking(State);
	State.SetComplexityN(State.range(0));
}
BENCHMARK(EnemyRoomFrame)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Complexity()->Unit(benchmark::kMillisecond);

// One frame of a room of the floor's four kinds in turn, seeking, charging, leaping, firing bursts and strafing
// through their trees, with their bullets in flight. Arg: the number of enemies.
void MixedEnemyRoomFrame(benchmark::State& State)
{
	FEnemyRoom Room(static_cast<int32>(State.range(0)), ChooseMixedEnemy);
	for (auto _ : State)
	{
		Room.Step();
	}
	TArray<AActor*> Bullets;
	UGameplayStatics::GetAllActorsOfClass(Room.World, ABulletBase::StaticClass(), Bullets);
	Room.ReportThinking(State);
	State.counters["bullets"] = static_cast<double>(Bullets.Num());
	State.SetComplexityN(State.range(0));
}
BENCHMARK(MixedEnemyRoomFrame)->Arg(20)->Arg(40)->Arg(80)->Complexity()->Unit(benchmark::kMillisecond);
} // namespace
