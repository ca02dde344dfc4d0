#include "AIController.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "BenchWorld.h"
#include "GameFramework/Pawn.h"

#include <benchmark/benchmark.h>

namespace
{
const FName AlertKey(TEXT("Alert"));
const FName TimeKey(TEXT("Time"));
// What the trees did during the timed frames, so the figures show that they worked.
int64 GServiceTicks = 0;
int64 GTaskTicks = 0;
int64 GTaskStarts = 0;

// Stands in for an enemy's monitor: counts time on the blackboard and flips the alert flag now and then.
class UBenchMonitorService : public UBTService
{
	DECLARE_CLASS_BODY(UBenchMonitorService, UBTService)

public:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8*, float DeltaSeconds) override
	{
		++GServiceTicks;
		UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		const float Time = Blackboard->GetValueAsFloat(TimeKey) + DeltaSeconds;
		Blackboard->SetValueAsFloat(TimeKey, Time);
		Blackboard->SetValueAsBool(AlertKey, static_cast<int32>(Time) % 3 == 0);
	}
};

// A task that works every frame, as a chase or an attack does, and ends after a while.
class UBenchTickTask : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBenchTickTask, UBTTaskNode)

public:
	UBenchTickTask() { bNotifyTick = true; }
	uint16 GetInstanceMemorySize() const override { return sizeof(float); }
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent&, uint8* NodeMemory) override
	{
		++GTaskStarts;
		*CastInstanceNodeMemory<float>(NodeMemory) = 0.0f;
		return EBTNodeResult::InProgress;
	}
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override
	{
		++GTaskTicks;
		float& Elapsed = *CastInstanceNodeMemory<float>(NodeMemory);
		Elapsed += DeltaSeconds;
		if (Elapsed >= 0.75f)
		{
			FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		}
	}
};

IMPLEMENT_CLASS(UBenchMonitorService, "/Script/KRABench")
IMPLEMENT_CLASS(UBenchTickTask, "/Script/KRABench")

// Selector with the monitor service: a wait under "alert is set" (aborting both ways), else the ticking task.
UBehaviorTree* MakeBenchTree()
{
	UBlackboardData* Blackboard = NewObject<UBlackboardData>();
	Blackboard->AddKey(AlertKey, EBlackboardKeyType::Bool);
	Blackboard->AddKey(TimeKey, EBlackboardKeyType::Float);
	UBehaviorTree* Tree = NewObject<UBehaviorTree>();
	Tree->BlackboardAsset = Blackboard;
	UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(Tree);
	UBenchMonitorService* Monitor = NewObject<UBenchMonitorService>(Tree);
	Monitor->Interval = 0.2f;
	Monitor->RandomDeviation = 0.05f;
	Root->AddService(Monitor);
	UBTDecorator_Blackboard* Alert = NewObject<UBTDecorator_Blackboard>(Tree);
	Alert->BlackboardKey.SelectedKeyName = AlertKey;
	Alert->FlowAbortMode = EBTFlowAbortMode::Both;
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(Tree);
	Wait->WaitTime = 0.5f;
	Wait->RandomDeviation = 0.25f;
	Root->AddChild(Wait, {Alert});
	Root->AddChild(NewObject<UBenchTickTask>(Tree));
	Tree->RootNode = Root;
	return Tree;
}

// One world frame with this many AI pawns, each running its own instance of the bench tree.
void BehaviorTreeFrame(benchmark::State& State)
{
	FBenchWorld Bench(TEXT("/Game/Bench/BehaviorTreeRoom"));
	UBehaviorTree* Tree = MakeBenchTree();
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		const FTransform Transform(FVector(100.0f * static_cast<float>(Index), 0.0f, 0.0f));
		APawn* Pawn = Bench.World->SpawnActorDeferred<APawn>(APawn::StaticClass(), Transform);
		Pawn->AIControllerClass = AAIController::StaticClass();
		Pawn->AutoPossessAI = EAutoPossessAI::Spawned;
		Pawn->FinishSpawning(Transform);
		Pawn->GetController<AAIController>()->RunBehaviorTree(Tree);
	}
	// Past the first frames, so every tree has been through its branches.
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		++GFrameCounter;
		Bench.World->Tick(1.0f / 60.0f);
	}
	GServiceTicks = GTaskTicks = GTaskStarts = 0;
	for (auto _ : State)
	{
		++GFrameCounter;
		Bench.World->Tick(1.0f / 60.0f);
	}
	const double Frames = static_cast<double>(State.iterations());
	State.counters["service ticks/frame"] = static_cast<double>(GServiceTicks) / Frames;
	State.counters["task ticks/frame"] = static_cast<double>(GTaskTicks) / Frames;
	State.counters["task starts/frame"] = static_cast<double>(GTaskStarts) / Frames;
}
BENCHMARK(BehaviorTreeFrame)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMicrosecond);
} // namespace
