#include "BenchWorld.h"
#include "Components/CapsuleComponent.h"
#include "CoreGlobals.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "Player/KRAGCharMovementComponent.h"

#include <benchmark/benchmark.h>

// A bare character with the player's movement, without the player's guns and view.
class ABenchWallRunner : public ACharacter
{
	DECLARE_CLASS_BODY(ABenchWallRunner, ACharacter)

public:
	ABenchWallRunner() : ABenchWallRunner(*FObjectInitializer::GetCurrent()) {}
	explicit ABenchWallRunner(const FObjectInitializer& Initializer)
	    : Super(Initializer.SetDefaultSubobjectClass<UKRAGCharMovementComponent>(CharacterMovementComponentName))
	{
	}
};
IMPLEMENT_CLASS(ABenchWallRunner, "/Script/KRABench")

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
constexpr float WallHalfLength = 50000.0f;
constexpr float WallFaceY = 500.0f;

// A floor, a long wall along X with pillars standing near it, and one player running along the wall.
class FWallRunRoom : public FBenchWorld
{
public:
	FWallRunRoom() : FBenchWorld(TEXT("/Game/Bench/WallRunRoom"))
	{
		AddBlock(FVector(0, 0, -50), FVector(WallHalfLength, 2000, 50));
		AddBlock(FVector(0, WallFaceY + 20.0f, 500), FVector(WallHalfLength, 20, 500));
		for (int32 Pillar = 0; Pillar < 64; ++Pillar)
		{
			AddBlock(FVector(-WallHalfLength + 1500.0f * static_cast<float>(Pillar), -300, 150), FVector(60, 60, 150));
		}
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		Runner = World->SpawnActor<ABenchWallRunner>(ABenchWallRunner::StaticClass(), FVector(0, 0, 300),
		                                             FRotator::ZeroRotator, Parameters);
		World->SpawnActor<AController>(AController::StaticClass())->Possess(Runner);
		Movement = Cast<UKRAGCharMovementComponent>(Runner->GetCharacterMovement());
		Restart();
	}

	// Against the wall near its start, running.
	void Restart()
	{
		const float Radius = Runner->GetCapsuleComponent()->GetScaledCapsuleRadius();
		Runner->SetActorLocation(FVector(-WallHalfLength + 1000.0f, WallFaceY - Radius - 1.0f, 300.0f));
		Movement->SetMovementMode(MOVE_Custom, UKRAGCharMovementComponent::WallRunCustomMode);
		Movement->WallNormal = FVector(0.0f, -1.0f, 0.0f);
		Movement->WallRunStickiness = 1.0f;
		Movement->WallRunStickTime = 1.0f;
		Movement->Velocity = FVector(Movement->WallRunSpeed, 0.0f, 0.0f);
		++Restarts;
	}

	// Forward and into the wall, as a player holds a run.
	void StepFrame()
	{
		if (!Movement->IsWallRunning() || Runner->GetActorLocation().X > WallHalfLength - 1000.0f)
		{
			Restart();
		}
		Runner->AddMovementInput(FVector(1.0f, 0.0f, 0.0f));
		Runner->AddMovementInput(FVector(0.0f, 1.0f, 0.0f));
		++GFrameCounter;
		World->Tick(FrameStep);
	}

	ABenchWallRunner* Runner = nullptr;
	UKRAGCharMovementComponent* Movement = nullptr;
	int32 Restarts = 0;
};

// One frame of a wall run: the custom mode's wall sweep, its velocity and its move along the wall.
void CharacterWallRunFrame(benchmark::State& State)
{
	FWallRunRoom Room;
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Room.StepFrame();
	}
	const int32 RestartsBefore = Room.Restarts;
	for (auto _ : State)
	{
		Room.StepFrame();
	}
	State.SetItemsProcessed(State.iterations());
	// A run that keeps going needs no restart but at the wall's end.
	State.counters["restarts"] = static_cast<double>(Room.Restarts - RestartsBefore);
	State.counters["running"] = Room.Movement->IsWallRunning() ? 1.0 : 0.0;
}
BENCHMARK(CharacterWallRunFrame)->Unit(benchmark::kMicrosecond);
} // namespace
