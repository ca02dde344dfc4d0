/*
 * Builds a fresh world before each test, drops it afterwards and moves it on by whole frames, so a
 * time in seconds gives a repeatable number of steps.
 */
#include "RecorderTestWorld.h"

IMPLEMENT_CLASS(ARecorderTestActor, "/Script/EngineTests")

ARecorderTestActor::ARecorderTestActor() : ARecorderTestActor(*FObjectInitializer::GetCurrent()) {}

ARecorderTestActor::ARecorderTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root.Get();
}

void RecorderTestWorld::SetUp()
{
	TestWorld = MakeUnique<FTestWorld>(TEXT("/Game/Tests/RecorderTest"));
	// Shortcuts to what TestWorld holds, for use between SetUp and TearDown.
	GameInstance = TestWorld->GameInstance;
	World = TestWorld->World;
}

void RecorderTestWorld::TearDown()
{
	TestWorld.reset();
}

void RecorderTestWorld::StepFrames(int32 Count)
{
	TestWorld->StepFrames(Count);
}

void RecorderTestWorld::StepSeconds(float Seconds)
{
	// Rounds instead of truncating: 0.9 / (1 / 60) can come out just below 54 in floats, which
	// would lose a frame.
	StepFrames(FMath::RoundToInt(Seconds / FrameStep));
}

ARecorderTestActor* RecorderTestWorld::SpawnTestActor(const FVector& Location, const FRotator& Rotation)
{
	return World->SpawnActor<ARecorderTestActor>(ARecorderTestActor::StaticClass(), Location, Rotation);
}
