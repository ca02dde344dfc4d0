/*
 * Checks the life of dynamically streamed level instances in a real test world: request, load,
 * show, unload and teardown. Each test requests instances through the fixture, steps the world
 * frame by frame, and then reads the streaming state, the level's actors and the shared log that
 * probes and watchers write to. Frame counts matter: a load requested between frames is still
 * loading after one step and finishes in the second, and one level is shown per frame. Tests that
 * need another finishing order, or a stalled load, install a hook on the world that edits the list
 * of finishing loads.
 */
#include "Engine/LevelStreamingDynamic.h"
#include "Engine/Level.h"
#include "LevelStreamingTestTypes.h"
#include "Support/TestWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
using ECurrentState = ULevelStreaming::ECurrentState;

// The quarter turn makes rotation matter as well as offset: the probe placed at (100, 0, 0) should
// begin play at (0, 100, -10000).
const FVector LoadLocation(0.0f, 0.0f, -10000.0f);
const FRotator LoadRotation(0.0f, 90.0f, 0.0f);

// Needs a finished load, since the loaded level is null until then. Keeps the level's actor order,
// which the tests use to tell parent (0) from child (1).
TArray<AStreamedProbe*> ProbesOf(const ULevelStreaming* Streaming)
{
	TArray<AStreamedProbe*> Probes;
	for (AActor* Actor : Streaming->GetLoadedLevel()->GetActors())
	{
		if (AStreamedProbe* Probe = Cast<AStreamedProbe>(Actor))
		{
			Probes.Add(Probe);
		}
	}
	return Probes;
}
} // namespace

class LevelStreamingDynamicTest : public ::testing::Test
{
protected:
	// The log is global, so entries from an earlier test would otherwise count in this one.
	void SetUp() override { GStreamingTestLog.Reset(); }

	ULevelStreamingDynamic* Load(const TCHAR* LevelName = TEXT("/Game/Tests/StreamedPair"))
	{
		bool bSuccess = false;
		ULevelStreamingDynamic* Streaming =
		    ULevelStreamingDynamic::LoadLevelInstance(Test.World, LevelName, LoadLocation, LoadRotation, bSuccess);
		// The success flag and the returned pointer must agree, for failed requests too.
		EXPECT_EQ(bSuccess, Streaming != nullptr);
		return Streaming;
	}
	ULevelShownWatcher* Watch(ULevelStreaming* Streaming, const TCHAR* Label)
	{
		ULevelShownWatcher* Watcher = NewObject<ULevelShownWatcher>();
		Watcher->Watch(Streaming, Label);
		return Watcher;
	}

	FTestWorld Test{TEXT("/Game/Tests/StreamingWorld")};
};

TEST_F(LevelStreamingDynamicTest, UnknownPackageGivesNoInstance)
{
	EXPECT_EQ(Load(TEXT("/Game/Tests/NoSuchLevel")), nullptr);
	// A failed request must not leave an entry behind in the world's streaming list.
	EXPECT_TRUE(Test.World->GetStreamingLevels().IsEmpty());
}

TEST_F(LevelStreamingDynamicTest, EveryCallMakesItsOwnInstance)
{
	ULevelStreamingDynamic* First = Load();
	ULevelStreamingDynamic* Second = Load();
	ASSERT_TRUE(First && Second);
	EXPECT_NE(First, Second);
	EXPECT_EQ(First->GetPackageNameToLoad(), Second->GetPackageNameToLoad());
	// Both load the same package, but each instance needs a package name of its own to be told
	// apart.
	EXPECT_NE(First->GetWorldAssetPackageName(), Second->GetWorldAssetPackageName());
	// Two frames finish both loads; the third gives the second level its turn to be shown.
	Test.StepFrames(3);
	ASSERT_TRUE(First->GetLoadedLevel() && Second->GetLoadedLevel());
	EXPECT_NE(First->GetLoadedLevel(), Second->GetLoadedLevel());
	EXPECT_EQ(ProbesOf(First).Num(), 2);
	EXPECT_EQ(ProbesOf(Second).Num(), 2);
}

TEST_F(LevelStreamingDynamicTest, LoadsInALaterFrameAndBeginsPlayAtTheLoadTransform)
{
	ULevelStreamingDynamic* Streaming = Load();
	ASSERT_TRUE(Streaming);
	EXPECT_EQ(Streaming->GetCurrentState(), ECurrentState::Loading);
	Test.StepFrames(1);
	EXPECT_EQ(Streaming->GetCurrentState(), ECurrentState::Loading);
	EXPECT_EQ(Streaming->GetLoadedLevel(), nullptr);
	Test.StepFrames(1);
	// Finishing the load, adding the level to the world and beginning play all happen within this
	// second frame.
	ASSERT_EQ(Streaming->GetCurrentState(), ECurrentState::LoadedVisible);
	ASSERT_TRUE(Test.World->GetLevels().Contains(Streaming->GetLoadedLevel()));

	// The positions below are those the level was built with, so this transform carries them into
	// the world.
	const FTransform Load(LoadRotation, LoadLocation);
	const TArray<AStreamedProbe*> Probes = ProbesOf(Streaming);
	ASSERT_EQ(Probes.Num(), 2);
	EXPECT_TRUE(Probes[0]->LocationAtBeginPlay.Equals(Load.TransformPosition(FVector(100.0f, 0.0f, 0.0f)), 1e-2f));
	EXPECT_TRUE(Probes[1]->LocationAtBeginPlay.Equals(Load.TransformPosition(FVector(200.0f, 0.0f, 50.0f)), 1e-2f));
	// The child's own yaw of 30 degrees adds to the load yaw of 90, so it should face 120 degrees.
	EXPECT_TRUE(Probes[1]->GetActorForwardVector().Equals(
	    Load.TransformVectorNoScale(FRotator(0.0f, 30.0f, 0.0f).Vector()), 1e-4f));
	EXPECT_EQ(Probes[1]->GetAttachParentActor(), Probes[0]);
}

TEST_F(LevelStreamingDynamicTest, OnLevelShownIsRaisedWhileMakingVisibleAfterTheActorsBeganPlay)
{
	ULevelStreamingDynamic* Streaming = Load();
	ASSERT_TRUE(Streaming);
	ULevelShownWatcher* Watcher = Watch(Streaming, TEXT("pair"));
	Test.StepFrames(2);
	// The event fires inside the transition, so the handler sees MakingVisible although the state
	// has moved on by the time the step returns.
	EXPECT_EQ(Watcher->StateWhenShown, ECurrentState::MakingVisible);
	EXPECT_TRUE(Watcher->bActorsHadBegunPlay);
	EXPECT_EQ(
	    GStreamingTestLog.FilterByPredicate([](const FString& Entry) { return Entry == TEXT("pair shown"); }).Num(), 1);
	// Further frames must not raise the event again. The shown entry being last also proves that
	// no probe began play after it.
	Test.StepFrames(2);
	EXPECT_EQ(GStreamingTestLog.Last(), TEXT("pair shown"));
	EXPECT_EQ(Streaming->GetCurrentState(), ECurrentState::LoadedVisible);
}

TEST_F(LevelStreamingDynamicTest, OneLevelIsShownPerFrameInTheOrderLoadsFinish)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bReverse;
		TArray<FString> ShownAtFrame2;
		TArray<FString> ShownAtFrame3;
	};
	const FCase Cases[] = {
	    {TEXT("request order"), false, {TEXT("first shown")}, {TEXT("first shown"), TEXT("second shown")}},
	    {TEXT("reversed"), true, {TEXT("second shown")}, {TEXT("second shown"), TEXT("first shown")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Both cases share one world and one log, so the second must not see the first one's
		// entries.
		GStreamingTestLog.Reset();
		// Replaces the hook of the previous case. The flag is captured by value because the world
		// keeps the function after this iteration.
		Test.World->SetStreamingLoadOrderForTesting(
		    [bReverse = Case.bReverse](TArray<ULevelStreaming*>& Finishing)
		    {
			    if (bReverse)
			    {
				    std::reverse(Finishing.begin(), Finishing.end());
			    }
		    });
		Watch(Load(), TEXT("first"));
		Watch(Load(), TEXT("second"));
		// Both loads finish in this step, but only the first in the finishing list is shown; the
		// other waits for the next frame.
		Test.StepFrames(2);
		EXPECT_EQ(
		    GStreamingTestLog.FilterByPredicate([](const FString& Entry) { return Entry.EndsWith(TEXT("shown")); }),
		    Case.ShownAtFrame2);
		Test.StepFrames(1);
		EXPECT_EQ(
		    GStreamingTestLog.FilterByPredicate([](const FString& Entry) { return Entry.EndsWith(TEXT("shown")); }),
		    Case.ShownAtFrame3);
	}
}

TEST_F(LevelStreamingDynamicTest, ALoadHeldBackByTheOrderStaysLoadingUntilLetThrough)
{
	bool bHold = true;
	// Emptying the list lets no load finish. The flag is captured by reference, so clearing it
	// later opens the gate without a new hook.
	Test.World->SetStreamingLoadOrderForTesting(
	    [&bHold](TArray<ULevelStreaming*>& Finishing)
	    {
		    if (bHold)
		    {
			    Finishing.Reset();
		    }
	    });
	ULevelStreamingDynamic* Streaming = Load();
	ASSERT_TRUE(Streaming);
	// Well past the two frames a free load needs, so only the hook can be holding it.
	Test.StepFrames(5);
	EXPECT_EQ(Streaming->GetCurrentState(), ECurrentState::Loading);
	bHold = false;
	Test.StepFrames(1);
	EXPECT_EQ(Streaming->GetCurrentState(), ECurrentState::LoadedVisible);
}

TEST_F(LevelStreamingDynamicTest, UnloadEndsPlayAsRemovedFromWorldAndFreesTheActorsAtTheEndOfThatFrame)
{
	ULevelStreamingDynamic* Streaming = Load();
	ASSERT_TRUE(Streaming);
	Test.StepFrames(2);
	ULevel* Level = Streaming->GetLoadedLevel();
	const TArray<AStreamedProbe*> Probes = ProbesOf(Streaming);
	ASSERT_EQ(Probes.Num(), 2);
	// Weak pointers tell whether the objects still exist without keeping them alive.
	const TWeakObjectPtr<AStreamedProbe> Parent(Probes[0]);
	const TWeakObjectPtr<AStreamedProbe> Child(Probes[1]);
	const TWeakObjectPtr<ULevelStreamingDynamic> WeakStreaming(Streaming);
	// Drops the BeginPlay entries, so the log can be compared whole with the two EndPlay entries
	// expected.
	GStreamingTestLog.Reset();

	Streaming->SetIsRequestingUnloadAndRemoval(true);
	// The request only marks the level; the actors stay valid until the world steps.
	EXPECT_TRUE(Parent.IsValid());
	Test.StepFrames(1);

	const FString EndPlay =
	    FString::Printf("%s EndPlay(%d)", *Level->PackageName, static_cast<int32>(EEndPlayReason::RemovedFromWorld));
	EXPECT_EQ(GStreamingTestLog, TArray<FString>({EndPlay, EndPlay}));
	EXPECT_EQ(Probes[0]->DestroyedCount + Probes[1]->DestroyedCount, 0);
	EXPECT_FALSE(Parent.IsValid());
	EXPECT_FALSE(Child.IsValid());
	EXPECT_FALSE(WeakStreaming.IsValid());
	EXPECT_FALSE(Test.World->GetLevels().Contains(Level));
	EXPECT_TRUE(Test.World->GetStreamingLevels().IsEmpty());
}

TEST_F(LevelStreamingDynamicTest, UnloadRequestedWhileLoadingNeverShowsTheLevel)
{
	ULevelStreamingDynamic* Streaming = Load();
	ASSERT_TRUE(Streaming);
	ULevelShownWatcher* Watcher = Watch(Streaming, TEXT("pair"));
	Test.StepFrames(1);
	// Comes one frame before the load would have finished and been shown.
	Streaming->SetIsRequestingUnloadAndRemoval(true);
	Test.StepFrames(3);
	EXPECT_TRUE(GStreamingTestLog.IsEmpty());
	// Removed is the watcher's initial value, so finding it here means the handler did not run.
	EXPECT_EQ(Watcher->StateWhenShown, ECurrentState::Removed);
	EXPECT_EQ(Test.World->GetLevels().Num(), 1);
}

TEST_F(LevelStreamingDynamicTest, WorldTeardownTakesShownAndNotYetShownLevelsWithIt)
{
	Watch(Load(), TEXT("shown"));
	ULevelStreamingDynamic* NotShown = Load();
	Test.StepFrames(2);
	// Both loads have finished, but this one is still waiting for its turn to be shown.
	ASSERT_EQ(NotShown->GetCurrentState(), ECurrentState::LoadedNotVisible);
	TArray<TWeakObjectPtr<AStreamedProbe>> Probes;
	// Searching by class finds the probes of both levels, two in each, whether or not their level
	// has been shown.
	for (UObject* Object : GetObjectsOfClass(AStreamedProbe::StaticClass()))
	{
		Probes.Add(Cast<AStreamedProbe>(Object));
	}
	ASSERT_EQ(Probes.Num(), 4);

	Test.World->TearDown(EEndPlayReason::Quit);
	for (const TWeakObjectPtr<AStreamedProbe>& Probe : Probes)
	{
		EXPECT_FALSE(Probe.IsValid());
	}
}
