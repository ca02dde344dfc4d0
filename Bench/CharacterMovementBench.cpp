#include "BenchWorld.h"
#include "CoreGlobals.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
constexpr float RoomHalfSize = 2000.0f;
// Frames of walking one way before the strafe turns round.
constexpr int32 StrafePeriod = 45;

// A test level: a floor, four walls round it and a few pillars, with controlled characters spread over it.
class FWalkingRoom : public FBenchWorld
{
public:
	explicit FWalkingRoom(int32 NumCharacters) : FBenchWorld(TEXT("/Game/Bench/WalkingRoom"))
	{
		AddBlock(FVector(0, 0, -50), FVector(RoomHalfSize, RoomHalfSize, 50));
		for (const float Side : {-1.0f, 1.0f})
		{
			AddBlock(FVector(Side * RoomHalfSize, 0, 150), FVector(20, RoomHalfSize, 150));
			AddBlock(FVector(0, Side * RoomHalfSize, 150), FVector(RoomHalfSize, 20, 150));
		}
		for (int32 Pillar = 0; Pillar < 16; ++Pillar)
		{
			AddBlock(FVector(-1500.0f + 1000.0f * static_cast<float>(Pillar % 4),
			                 -1500.0f + 1000.0f * static_cast<float>(Pillar / 4), 150),
			         FVector(60, 60, 150));
		}
		const int32 Columns = FMath::Max(1, FMath::CeilToInt(FMath::Sqrt(static_cast<float>(NumCharacters))));
		const float Spacing = 2.0f * (RoomHalfSize - 200.0f) / static_cast<float>(Columns);
		for (int32 Index = 0; Index < NumCharacters; ++Index)
		{
			const FVector Location(-RoomHalfSize + 200.0f + Spacing * (static_cast<float>(Index % Columns) + 0.5f),
			                       -RoomHalfSize + 200.0f + Spacing * (static_cast<float>(Index / Columns) + 0.5f),
			                       92.0f);
			FActorSpawnParameters Parameters;
			Parameters.SpawnCollisionHandlingOverride =
			    ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
			ACharacter* Character =
			    World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, FRotator::ZeroRotator, Parameters);
			World->SpawnActor<AController>(AController::StaticClass())->Possess(Character);
			Characters.Add(Character);
		}
	}

	// Forward, and sideways one way then the other, as a player strafes; every few periods a jump.
	void StepFrame()
	{
		const float Strafe = (Frame / StrafePeriod) % 2 == 0 ? 1.0f : -1.0f;
		const float Forward = (Frame / (StrafePeriod * 4)) % 2 == 0 ? 1.0f : -1.0f;
		for (ACharacter* Character : Characters)
		{
			Character->AddMovementInput(FVector(Forward, 0.0f, 0.0f));
			Character->AddMovementInput(FVector(0.0f, Strafe, 0.0f));
			if (Frame % (StrafePeriod * 3) == 0)
			{
				Character->Jump();
			}
		}
		++Frame;
		++GFrameCounter;
		World->Tick(FrameStep);
	}

	TArray<ACharacter*> Characters;

private:
	int32 Frame = 0;
};

// One frame of this many players walking and strafing in the room: input, character movement with its floor
// checks, moves and slides along walls and pillars. Arg: characters.
void CharacterWalkFrame(benchmark::State& State)
{
	const int32 NumCharacters = static_cast<int32>(State.range(0));
	FWalkingRoom Room(NumCharacters);
	// Settled on the floor and under way before the measure.
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Room.StepFrame();
	}
	for (auto _ : State)
	{
		Room.StepFrame();
	}
	// Characters still inside the room and on or above its floor: none lost through the geometry.
	int32 NumInRoom = 0;
	for (const ACharacter* Character : Room.Characters)
	{
		const FVector Location = Character->GetActorLocation();
		NumInRoom +=
		    Location.Z > 80.0f && FMath::Abs(Location.X) < RoomHalfSize && FMath::Abs(Location.Y) < RoomHalfSize;
	}
	State.SetItemsProcessed(State.iterations() * NumCharacters);
	State.counters["in room"] = static_cast<double>(NumInRoom);
}
BENCHMARK(CharacterWalkFrame)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
} // namespace
