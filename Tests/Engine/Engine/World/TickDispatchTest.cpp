/*
 * Checks which actors and components tick in a frame and in what order, across tick groups,
 * spawns, destruction, pausing and streamed levels. Probes write their labels to one shared log,
 * and a probe may run a callback from its tick to change the world in the middle of a frame. The
 * fixture's Frame clears the log, steps the world once and returns what was logged, so the tests
 * read as lists of expected labels. Within a group the order follows the level's actor list, with
 * the persistent level ahead of streamed ones.
 */
#include "Engine/Level.h"
#include "Engine/LevelRegistry.h"
#include "Engine/LevelStreamingDynamic.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// The labels of what ticked, in order.
TArray<FString> GTickLog;

// Logs its label when it ticks, then runs what the test handed it.
class ATickProbe : public AActor
{
	DECLARE_CLASS_BODY(ATickProbe, AActor)

public:
	ATickProbe()
	{
		PrimaryActorTick.bCanEverTick = true;
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	}
	void Tick(float) override
	{
		GTickLog.Add(Label);
		// Probes without a callback just log; the label is written first, so it is in the log even
		// when the callback destroys the probe.
		if (OnTick)
		{
			OnTick(*this);
		}
	}

	FString Label;
	TFunction<void(ATickProbe&)> OnTick;
};

// Logs its owner's label and ".Component" when it ticks.
class UTickProbeComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UTickProbeComponent, UActorComponent)

public:
	UTickProbeComponent() { PrimaryComponentTick.bCanEverTick = true; }
	// Logs the label exactly as it stands; the tests put the owner's name and ".Component" into it
	// themselves.
	void TickComponent(float, ELevelTick, FActorComponentTickFunction*) override { GTickLog.Add(Label); }

	FString Label;
};

// Nothing of it ticks until it is given a component that does.
class AQuietActor : public AActor
{
	DECLARE_CLASS_BODY(AQuietActor, AActor)

public:
	AQuietActor() { RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root")); }
};

IMPLEMENT_CLASS(ATickProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(UTickProbeComponent, "/Script/EngineTests")
IMPLEMENT_CLASS(AQuietActor, "/Script/EngineTests")

// Two ticking probes, labelled when they begin play.
const FLevelRegistration TickedRoom(TEXT("/Game/Tests/TickedRoom"),
                                    [](FLevelBuilder& Builder)
                                    {
	                                    // Placed probes bring no label of their own; the streaming
	                                    // test sets it once the level is loaded.
	                                    Builder.Place<ATickProbe>(FTransform::Identity);
	                                    Builder.Place<ATickProbe>(FTransform::Identity);
                                    });
} // namespace

class TickDispatchTest : public ::testing::Test
{
protected:
	// The log is shared by the tests of this file, so entries from the previous test have to go
	// first.
	void SetUp() override { GTickLog.Reset(); }

	// Spawning is deferred so that label and group are in place before play begins. A group set
	// after that takes effect only from the frame after next dispatch, as the group change test
	// shows.
	ATickProbe* Spawn(const TCHAR* Label, ETickingGroup Group = TG_PrePhysics)
	{
		ATickProbe* Probe = World->SpawnActorDeferred<ATickProbe>(ATickProbe::StaticClass(), FTransform::Identity);
		Probe->Label = Label;
		Probe->PrimaryActorTick.TickGroup = Group;
		Probe->FinishSpawning(FTransform::Identity);
		return Probe;
	}
	// The labels that ticked in one frame.
	TArray<FString> Frame()
	{
		// Drops what was logged since the last call, so the result covers exactly one frame.
		GTickLog.Reset();
		Test.StepFrames(1);
		return GTickLog;
	}

	// Has to stay declared before World, which is initialised from it; members are initialised in
	// order of declaration.
	FTestWorld Test{TEXT("/Game/Tests/TickDispatchTest")};
	UWorld* const World = Test.World;
};

TEST_F(TickDispatchTest, ActorsSpawnedWhileTickingFirstTickInTheNextFrameEvenInALaterGroup)
{
	Spawn(TEXT("Early"), TG_PrePhysics)->OnTick = [this](ATickProbe& Self)
	{
		Spawn(TEXT("Same"), TG_PrePhysics);
		// This group has not run yet in the current frame, but the new actor still has to wait for
		// the next one.
		Spawn(TEXT("Later"), TG_PostPhysics);
		Self.OnTick = nullptr;
	};
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Early")}));
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Early"), TEXT("Same"), TEXT("Later")}));
}

TEST_F(TickDispatchTest, ChangesMadeWhileTickingApplyToActorsNotYetTicked)
{
	// Declared ahead of the callback, which holds them by reference; they are filled in before the
	// first frame runs it.
	ATickProbe* SameGroup = nullptr;
	ATickProbe* LaterGroup = nullptr;
	ATickProbe* Disabled = nullptr;
	ATickProbe* Enabled = nullptr;
	Spawn(TEXT("First"))->OnTick = [&](ATickProbe& Self)
	{
		SameGroup->Destroy();
		LaterGroup->Destroy();
		Disabled->SetActorTickEnabled(false);
		Enabled->SetActorTickEnabled(true);
		Self.OnTick = nullptr;
	};
	// Spawned after First and in the same group, so its turn comes later in that group and the
	// destruction must cancel it.
	SameGroup = Spawn(TEXT("SameGroup"));
	LaterGroup = Spawn(TEXT("LaterGroup"), TG_PostUpdateWork);
	Disabled = Spawn(TEXT("Disabled"), TG_DuringPhysics);
	Enabled = Spawn(TEXT("Enabled"), TG_DuringPhysics);
	Enabled->SetActorTickEnabled(false);

	// Both destroyed probes and the disabled one miss the very frame in which First changed them,
	// while the enabled one already ticks in it.
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("First"), TEXT("Enabled")}));
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("First"), TEXT("Enabled")}));
}

TEST_F(TickDispatchTest, AnActorThatDestroysItselfWhileTickingStopsBeforeItsLaterComponents)
{
	ATickProbe* Probe = Spawn(TEXT("Probe"));
	UTickProbeComponent* Component =
	    NewObject<UTickProbeComponent>(Probe, UTickProbeComponent::StaticClass(), FName(TEXT("Component")));
	Component->Label = TEXT("Probe.Component");
	Component->RegisterComponent();
	// This frame shows the normal order, actor before component, which the destruction then cuts
	// short.
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Probe"), TEXT("Probe.Component")}));

	Probe->OnTick = [](ATickProbe& Self) { Self.Destroy(); };
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Probe")}));
	EXPECT_TRUE(Frame().IsEmpty());
}

TEST_F(TickDispatchTest, AGroupChangedAfterPlayBeganTicksOnceAFrameAndInItsNewGroupFromTheNextFrame)
{
	Spawn(TEXT("Marker"), TG_DuringPhysics);
	ATickProbe* ToLater = Spawn(TEXT("ToLater"), TG_PrePhysics);
	ATickProbe* ToEarlier = Spawn(TEXT("ToEarlier"), TG_PostUpdateWork);
	// Changed after play began, so both probes are still filed under their old groups when the
	// next frame starts.
	ToLater->PrimaryActorTick.TickGroup = TG_PostPhysics;
	ToEarlier->PrimaryActorTick.TickGroup = TG_PrePhysics;

	const TArray<FString> Changing = Frame();
	EXPECT_EQ(Changing.Num(), 3);
	// The order within the changing frame is left open. What counts is that no probe is skipped or
	// ticked twice while it moves between groups.
	for (const TCHAR* Label : {TEXT("Marker"), TEXT("ToLater"), TEXT("ToEarlier")})
	{
		EXPECT_EQ(Changing.FilterByPredicate([Label](const FString& Entry) { return Entry == Label; }).Num(), 1)
		    << Label;
	}
	for (int32 Index = 0; Index < 2; ++Index)
	{
		// Both moves have settled: the probe from the last group now comes before the marker and
		// the one from the first group after it.
		EXPECT_EQ(Frame(), (TArray<FString>{TEXT("ToEarlier"), TEXT("Marker"), TEXT("ToLater")}));
	}
}

TEST_F(TickDispatchTest, WithinAGroupActorsTickInListOrderNotInTheOrderTheyBeganPlay)
{
	// Takes its place in the actor list here, before Second, although it begins play after it.
	ATickProbe* Deferred = World->SpawnActorDeferred<ATickProbe>(ATickProbe::StaticClass(), FTransform::Identity);
	Deferred->Label = TEXT("Deferred");
	Spawn(TEXT("Second"));
	Deferred->FinishSpawning(FTransform::Identity);
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Deferred"), TEXT("Second")}));
}

TEST_F(TickDispatchTest, OnlyActorsThatTickEvenWhenPausedTickWhilePaused)
{
	Spawn(TEXT("Paused"));
	ATickProbe* Awake = World->SpawnActorDeferred<ATickProbe>(ATickProbe::StaticClass(), FTransform::Identity);
	Awake->Label = TEXT("Awake");
	// Set before spawning finishes, so the actor begins play with it.
	Awake->PrimaryActorTick.bTickEvenWhenPaused = true;
	Awake->FinishSpawning(FTransform::Identity);

	World->SetPaused(true);
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Awake")}));
	World->SetPaused(false);
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Paused"), TEXT("Awake")}));
}

TEST_F(TickDispatchTest, ATickingComponentAddedDuringPlayTicksWithAnActorThatTickedNothing)
{
	AQuietActor* Quiet = World->SpawnActor<AQuietActor>(AQuietActor::StaticClass());
	ASSERT_NE(Quiet, nullptr);
	// Confirms that the actor ticks nothing at first, so the later entry can come only from the
	// added component.
	EXPECT_TRUE(Frame().IsEmpty());
	UTickProbeComponent* Component =
	    NewObject<UTickProbeComponent>(Quiet, UTickProbeComponent::StaticClass(), FName(TEXT("Component")));
	Component->Label = TEXT("Quiet.Component");
	Component->RegisterComponent();
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Quiet.Component")}));
}

TEST_F(TickDispatchTest, AStreamedLevelTicksAfterThePersistentLevelUntilItIsUnloaded)
{
	ATickProbe* Before = Spawn(TEXT("Before"));
	bool bSuccess = false;
	ULevelStreamingDynamic* Streaming = ULevelStreamingDynamic::LoadLevelInstance(
	    World, TEXT("/Game/Tests/TickedRoom"), FVector::ZeroVector, FRotator::ZeroRotator, bSuccess);
	ASSERT_TRUE(bSuccess);
	// Gives the streaming request the frames it needs before the loaded level is read.
	Test.StepFrames(2);
	ULevel* Streamed = Streaming->GetLoadedLevel();
	ASSERT_NE(Streamed, nullptr);
	const TArray<AActor*> Probes = Streamed->GetActors();
	ASSERT_EQ(Probes.Num(), 2);
	// The level places nothing but probes, which is what allows the static cast.
	static_cast<ATickProbe*>(Probes[0])->Label = TEXT("Streamed0");
	static_cast<ATickProbe*>(Probes[1])->Label = TEXT("Streamed1");
	// Spawned after the streamed level came in, yet it must tick before that level's actors
	// because it joins the persistent level.
	Spawn(TEXT("After"));

	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Before"), TEXT("After"), TEXT("Streamed0"), TEXT("Streamed1")}));
	// Each level's list positions are its own: an actor of one level is never found in another.
	EXPECT_TRUE(World->GetPersistentLevel()->ContainsActor(Before));
	EXPECT_FALSE(Streamed->ContainsActor(Before));
	EXPECT_FALSE(World->GetPersistentLevel()->ContainsActor(Probes[0]));

	Streaming->SetIsRequestingUnloadAndRemoval(true);
	// The removal is carried out in this frame, so only the frame after it is compared.
	Test.StepFrames(1);
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("Before"), TEXT("After")}));
	Before->Destroy();
	// A destroyed actor leaves its level's list at once, without waiting for a frame.
	EXPECT_FALSE(World->GetPersistentLevel()->ContainsActor(Before));
	EXPECT_EQ(Frame(), (TArray<FString>{TEXT("After")}));
}
