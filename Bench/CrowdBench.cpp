#include "AIController.h"
#include "CoreGlobals.h"
#include "CrowdManager.h"
#include "GameFramework/Character.h"
#include "Navigation/CrowdFollowingComponent.h"
#include "NavigationBenchRoom.h"

#include <benchmark/benchmark.h>

#include <cmath>

// An AI controller that moves its pawn through the crowd, as the enemies' controllers do.
class ABenchCrowdController : public AAIController
{
	DECLARE_CLASS_BODY(ABenchCrowdController, AAIController)

public:
	ABenchCrowdController() : ABenchCrowdController(*FObjectInitializer::GetCurrent()) {}
	explicit ABenchCrowdController(const FObjectInitializer& Initializer)
	    : Super(Initializer.SetDefaultSubobjectClass<UCrowdFollowingComponent>(PathFollowingComponentName))
	{
	}
};
IMPLEMENT_CLASS(ABenchCrowdController, "/Script/KRABench")

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;

// The bench room with agents on two rings round its pillar, each walking to the far side of its ring and back, so
// that they all meet round the pillar.
class FCrowdRoom : public FNavigationBenchRoom
{
public:
	explicit FCrowdRoom(int32 NumAgents) : FNavigationBenchRoom(TEXT("/Game/Bench/CrowdRoom"))
	{
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		const int32 OuterRing = (NumAgents + 1) / 2;
		for (int32 Index = 0; Index < NumAgents; ++Index)
		{
			const bool bOuter = Index < OuterRing;
			const int32 OnRing = bOuter ? OuterRing : NumAgents - OuterRing;
			const float Angle =
			    2.0f * PI * static_cast<float>(bOuter ? Index : Index - OuterRing) / static_cast<float>(OnRing);
			const FVector Start = FVector(std::cos(Angle), std::sin(Angle), 0.0f) * (bOuter ? 850.0f : 650.0f);
			ACharacter* Agent = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Start + FVector(0, 0, 90),
			                                                  FRotator::ZeroRotator, Parameters);
			AAIController* Controller = World->SpawnActor<AAIController>(ABenchCrowdController::StaticClass());
			Controller->Possess(Agent);
			Agents.Add(FAgent{Controller, Start, -Start});
		}
	}

	// Agents whose move ended set off for the other end of their walk.
	void StepFrame()
	{
		for (FAgent& Agent : Agents)
		{
			if (Agent.Controller->GetMoveStatus() == EPathFollowingStatus::Idle)
			{
				std::swap(Agent.From, Agent.To);
				Agent.Controller->MoveTo(FAIMoveRequest(Agent.To).SetAcceptanceRadius(50.0f));
				++MovesStarted;
			}
		}
		++GFrameCounter;
		World->Tick(FrameStep);
	}

	struct FAgent
	{
		AAIController* Controller = nullptr;
		FVector From;
		FVector To;
	};
	TArray<FAgent> Agents;
	int32 MovesStarted = 0;
};

// One frame of a room whose agents walk through the crowd: the crowd's update, the path following and the
// characters' movement.
void CrowdMoveFrame(benchmark::State& State)
{
	FCrowdRoom Room(static_cast<int32>(State.range(0)));
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Room.StepFrame();
	}
	const int32 MovesBefore = Room.MovesStarted;
	for (auto _ : State)
	{
		Room.StepFrame();
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.counters["agents"] = static_cast<double>(Room.NavSys->GetCrowdManager().GetNumAgents());
	State.counters["moves"] = static_cast<double>(Room.MovesStarted - MovesBefore);
}
BENCHMARK(CrowdMoveFrame)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
} // namespace
