#include "BenchWorld.h"
#include "Blueprints/BP_KRAGCharacter.h"
#include "CoreGlobals.h"
#include "Floors/PickupBase.h"
#include "Framework/KRAGPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <benchmark/benchmark.h>

namespace
{
class ABenchPickup : public APickupBase
{
	DECLARE_CLASS_BODY(ABenchPickup, APickupBase)
};

IMPLEMENT_CLASS(ABenchPickup, "/Script/KRABench")

constexpr float FrameStep = 1.0f / 60.0f;

// One frame of the player's view: the eye-height blend with the bob, the strafe and wall leans put on the aim,
// and the pickup trace through a room with crates and pickups in and out of the crosshair. Arg: pickups and as
// many crates on the floor ahead.
void PlayerViewFrame(benchmark::State& State)
{
	const int32 NumProps = static_cast<int32>(State.range(0));
	const FBenchWorld Bench(TEXT("/Game/Bench/PlayerView"));
	UWorld* World = Bench.World;
	Bench.AddBlock(FVector(0, 0, -50), FVector(4000, 4000, 50));
	for (int32 Index = 0; Index < NumProps; ++Index)
	{
		const float Along = 100.0f + 40.0f * static_cast<float>(Index % 20);
		const float Across = -400.0f + 80.0f * static_cast<float>(Index / 20 % 10);
		World->SpawnActor<ABenchPickup>(ABenchPickup::StaticClass(), FVector(Along, Across, 160.0f));
		Bench.AddBlock(FVector(Along + 20.0f, Across + 40.0f, 40.0f), FVector(15, 15, 40));
	}
	AKRAGCharacterBase* Player =
	    World->SpawnActor<ABP_KRAGCharacter>(ABP_KRAGCharacter::StaticClass(), FVector(-200, 0, 92));
	AKRAGPlayerController* Controller = World->SpawnActor<AKRAGPlayerController>(AKRAGPlayerController::StaticClass());
	Controller->Possess(Player);
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	Movement->SetMovementMode(MOVE_Walking);
	int32 Frame = 0;
	for (auto _ : State)
	{
		// Strafing one way then the other, the aim sweeping across the room, a crouch now and then.
		const float Strafe = (Frame / 45) % 2 == 0 ? 1.0f : -1.0f;
		Movement->Velocity = FVector(300.0f, Strafe * Movement->MaxWalkSpeed, 0.0f);
		Player->GetRootComponent()->ComponentVelocity = Movement->Velocity;
		Controller->UnbiasedControlRotation = FRotator(0.0f, 30.0f * FMath::Sin(0.05f * static_cast<float>(Frame)), 0);
		if (Frame % 90 == 0)
		{
			Player->RecalculateBaseEyeHeight();
		}
		Player->UpdateCrouchCamera(FrameStep);
		Player->UpdateViewBobAndLean(FrameStep);
		Player->UpdateFocusedPickup();
		benchmark::DoNotOptimize(Player->GetFocusedPickup());
		++Frame;
	}
	State.counters["focused"] = Player->GetFocusedPickup() ? 1.0 : 0.0;
}
BENCHMARK(PlayerViewFrame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
} // namespace
