#include "RecorderTestWorld.h"

IMPLEMENT_CLASS(ARecorderTestActor, "/Script/EngineTests")

ARecorderTestActor::ARecorderTestActor() : ARecorderTestActor(*FObjectInitializer::GetCurrent())
{
}

ARecorderTestActor::ARecorderTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root.Get();
}

void RecorderTestWorld::SetUp()
{
	GameInstance = NewObject<UGameInstance>();
	World = UWorld::CreateWorld(GameInstance, TEXT("/Game/Tests/RecorderTest"));
	GameInstance->SetWorld(World);
	World->InitializeActorsForPlay();
	World->BeginPlay();
}

void RecorderTestWorld::TearDown()
{
	World->TearDown(EEndPlayReason::Quit);
	GameInstance->SetWorld(nullptr);
	GameInstance->MarkPendingKill();
	CollectGarbage();
}

void RecorderTestWorld::StepFrames(int32 Count)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		++GFrameCounter;
		World->Tick(FrameStep);
	}
}

void RecorderTestWorld::StepSeconds(float Seconds)
{
	StepFrames(FMath::RoundToInt(Seconds / FrameStep));
}

ARecorderTestActor* RecorderTestWorld::SpawnTestActor(const FVector& Location, const FRotator& Rotation)
{
	return World->SpawnActor<ARecorderTestActor>(ARecorderTestActor::StaticClass(), Location, Rotation);
}
