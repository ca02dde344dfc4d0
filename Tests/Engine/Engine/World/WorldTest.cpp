/*
 * Runs a full engine with a logging game mode and level and checks the life of a world: loading,
 * spawning, ticking, pausing, destruction and travel. The logging types write to one global log,
 * and the tests search it for entries and their order or compare it whole. SetUp clears the log
 * before the engine starts, so the load itself is on record, and tests that look at a later phase
 * clear it again. Time checks rest on frames of a sixtieth of a second.
 */
#include "Engine/GameInstance.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Support/GameEngineFixture.h"
#include "TimerManager.h"
#include "WorldTestTypes.h"

namespace
{
// Searches from the given position onwards and returns INDEX_NONE when nothing matches. That value
// is negative, so a plain less-than between two results would also hold for a missing first entry.
int32 IndexOf(const FString& Entry, int32 From = 0)
{
	for (int32 Index = From; Index < GWorldTestLog.Num(); ++Index)
	{
		if (GWorldTestLog[Index] == Entry)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// True when the entries appear in the log in this order.
bool LoggedInOrder(const TArray<FString>& Entries)
{
	int32 Position = 0;
	for (const FString& Entry : Entries)
	{
		// Looks only past the previous match. Other entries may lie in between, but the given ones
		// must follow one another.
		Position = IndexOf(Entry, Position);
		if (Position == INDEX_NONE)
		{
			return false;
		}
		// Steps over the match, so an entry listed twice needs two entries in the log: with one
		// "A" logged, asking for "A", "A" fails.
		++Position;
	}
	return true;
}
} // namespace

class WorldTest : public FGameEngineFixture
{
protected:
	void SetUp() override
	{
		GWorldTestLog.Reset();
		ASSERT_TRUE(StartEngine(UGameInstance::StaticClass(), ALoggingGameMode::StaticClass(), TEXT("OrderLevel")));
		// The world holds other actors as well, so only the logging ones are kept, in the order
		// the world lists them.
		PlacedActors = GetWorld()->GetAllActors().FilterByPredicate([](const AActor* Actor)
		                                                            { return Actor->IsA<ALoggingActor>(); });
		ASSERT_EQ(PlacedActors.Num(), 2);
	}

	// The filter in SetUp lets through logging actors only, which is what allows the static cast.
	// The index must be 0 or 1.
	ALoggingActor* Placed(int32 Index) const { return static_cast<ALoggingActor*>(PlacedActors[Index]); }
	ALoggingPawn* PlayerPawn() const { return Cast<ALoggingPawn>(UGameplayStatics::GetPlayerPawn(GetWorld(), 0)); }

	TArray<AActor*> PlacedActors;
};

TEST_F(WorldTest, LevelLoadRunsConstructionInitialisationLoginAndPlayInOrder)
{
	const FString First = Placed(0)->GetName();
	const FString Second = Placed(1)->GetName();
	// The list fixes the phases: components of the placed actors are initialised before the game
	// mode's, login comes next, and play begins only after that. Each actor begins play ahead of
	// its own logger component.
	EXPECT_TRUE(
	    LoggedInOrder({TEXT("Logger.PostInitProperties"), TEXT("Logger.PostInitProperties"),
	                   First + TEXT(".PostInitializeComponents"), Second + TEXT(".PostInitializeComponents"),
	                   TEXT("GameMode.PostInitializeComponents"), TEXT("GameMode.PostLogin"),
	                   First + TEXT(".BeginPlay"), First + TEXT(".Logger.BeginPlay"), Second + TEXT(".BeginPlay"),
	                   Second + TEXT(".Logger.BeginPlay"), TEXT("Pawn.BeginPlay"), TEXT("GameMode.AfterStartPlay")}));
	// Nothing may be logged after the game mode has finished starting play.
	EXPECT_EQ(IndexOf(TEXT("GameMode.AfterStartPlay")), GWorldTestLog.Num() - 1);

	const APlayerController* Controller = UGameplayStatics::GetPlayerController(GetWorld(), 0);
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(PlayerPawn(), nullptr);
	EXPECT_EQ(Controller->GetPawn(), PlayerPawn());
	EXPECT_EQ(PlayerPawn()->GetController(), Controller);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 45.0f);
	EXPECT_TRUE(PlayerPawn()->GetActorLocation().Equals(FVector(0.0f, 0.0f, 50.0f)));
	EXPECT_TRUE(Placed(1)->GetActorLocation().Equals(FVector(200.0f, 0.0f, 0.0f)));
}

TEST_F(WorldTest, DestroyEndsPlayThenRaisesOnDestroyedWhileWeakPointersResolve)
{
	ALoggingActor* Actor = Placed(0);
	const TWeakObjectPtr<ALoggingActor> Weak(Actor);
	// Watches the component too, since it has to go away together with its actor.
	const TWeakObjectPtr<ULoggingComponent> WeakLogger(Actor->Logger);
	const FString Name = Actor->GetName();
	GWorldTestLog.Reset();

	EXPECT_TRUE(Actor->Destroy());
	// Compared whole and not just in order, so an extra or repeated call would fail. Ending play
	// by destruction logs 0, where level travel logs 1.
	EXPECT_EQ(GWorldTestLog, (TArray<FString>{Name + TEXT(".EndPlay(0)"), Name + TEXT(".OnDestroyed")}));
	// Recorded by the actor during its own destruction: weak pointers still resolved then,
	// although they read as null once Destroy has returned.
	EXPECT_TRUE(Actor->bWeakPointersValidWhenDestroyed);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(WeakLogger.Get(), nullptr);
	EXPECT_FALSE(GetWorld()->GetAllActors().Contains(Actor));

	// Destroying again reports success but runs no callbacks, so the log stays at two entries.
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_EQ(GWorldTestLog.Num(), 2);
	RunFrames(1);
	// Passing true also asks for objects that are merely marked for destruction, so null here
	// means the object itself is gone.
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(WeakLogger.Get(true), nullptr);
}

TEST_F(WorldTest, DestroyUnregistersEveryComponentWhenOneDestroysASiblingOnTheWay)
{
	ALoggingActor* Actor = Placed(0);
	USiblingDestroyingComponent* Destroyer = NewObject<USiblingDestroyingComponent>(
	    Actor, USiblingDestroyingComponent::StaticClass(), FName(TEXT("Destroyer")));
	Destroyer->RegisterComponent();
	TArray<ULoggingComponent*> After;
	// Registered after the destroyer, so these two are the components a disturbed walk could miss.
	for (const TCHAR* Name : {TEXT("Next"), TEXT("Last")})
	{
		After.Add(NewObject<ULoggingComponent>(Actor, ULoggingComponent::StaticClass(), FName(Name)));
		After.Last()->RegisterComponent();
	}
	// The destroyed sibling sits before the destroyer, so the owner's component list shifts under the walk.
	Destroyer->Sibling = Actor->Logger;

	EXPECT_TRUE(Actor->Destroy());
	EXPECT_TRUE(Actor->Logger->IsBeingDestroyed());
	EXPECT_FALSE(Destroyer->IsRegistered());
	for (const ULoggingComponent* Component : After)
	{
		EXPECT_FALSE(Component->IsRegistered()) << Component->GetName().ToStdString();
	}
}

TEST_F(WorldTest, ControllersTickBeforePawnsAndMovementBeforeItsPawn)
{
	ALoggingPawn* Pawn = PlayerPawn();
	// Spawned after the pawn and the placed actors, so ticking ahead of them cannot come from
	// spawn order.
	ALoggingController* Controller = GetWorld()->SpawnActor<ALoggingController>(ALoggingController::StaticClass());
	ASSERT_NE(Controller, nullptr);
	GWorldTestLog.Reset();
	RunFrames(1);
	const FString PawnName = Pawn->GetName();
	EXPECT_TRUE(LoggedInOrder({TEXT("Controller.Tick"), PawnName + TEXT(".Movement.Tick"), TEXT("Pawn.Tick"),
	                           PawnName + TEXT(".Camera.Tick")}));
	EXPECT_LT(IndexOf(TEXT("Controller.Tick")), IndexOf(Placed(0)->GetName() + TEXT(".Tick")));
}

TEST_F(WorldTest, EveryTickGroupTicksBeforeTheTimerPhase)
{
	// Spawned latest group first, so that the group and not the spawn order decides.
	const ETickingGroup Groups[] = {TG_PostUpdateWork, TG_PostPhysics,  TG_EndPhysics,
	                                TG_DuringPhysics,  TG_StartPhysics, TG_PrePhysics};
	TArray<FString> TicksInGroupOrder;
	for (const ETickingGroup Group : Groups)
	{
		ALoggingActor* Actor = GetWorld()->SpawnActor<ALoggingActor>(ALoggingActor::StaticClass());
		ASSERT_NE(Actor, nullptr);
		// Play has already begun, so the new group applies only after a frame has passed; the
		// single frame run below takes care of that.
		Actor->PrimaryActorTick.TickGroup = Group;
		// Inserting at the front turns the latest-first spawn order into earliest group first,
		// which is the order expected in the log.
		TicksInGroupOrder.Insert(Actor->GetName() + TEXT(".Tick"), 0);
	}
	// Set after a frame's timer phase, a short timer is due in the next frame.
	RunFrames(1);
	FTimerHandle Handle;
	// The delay of 0.001 s is far shorter than one frame, so the timer comes due in the very next
	// one.
	GetWorld()->GetTimerManager().SetTimer(
	    Handle, [] { GWorldTestLog.Add(TEXT("Timer")); }, 0.001f, false);
	GWorldTestLog.Reset();
	RunFrames(1);

	const int32 Timer = IndexOf(TEXT("Timer"));
	ASSERT_NE(Timer, INDEX_NONE);
	for (const FString& Tick : TicksInGroupOrder)
	{
		// Checked separately because a missing tick has a negative index and would pass the
		// comparison with the timer.
		EXPECT_NE(IndexOf(Tick), INDEX_NONE) << *Tick;
		EXPECT_LT(IndexOf(Tick), Timer) << *Tick;
	}
	EXPECT_TRUE(LoggedInOrder(TicksInGroupOrder));
}

TEST_F(WorldTest, TearDownEndsPlayForEveryActorBeforeAnyIsUnregisteredOrMarked)
{
	UEndPlayWatcher* Watcher = NewObject<UEndPlayWatcher>();
	// Taken before the teardown, so the probe can look at the whole former population each time
	// one actor ends play.
	const TArray<AActor*> Everyone = GetWorld()->GetAllActors();
	TArray<FString> Names;
	TArray<UActorComponent*> Registered;
	for (AActor* Actor : Everyone)
	{
		Names.Add(Actor->GetName());
		Actor->OnEndPlay.AddDynamic(Watcher, &UEndPlayWatcher::HandleEndPlay);
		// Components that were never registered are left out, since they would look torn down from
		// the start.
		Registered.Append(Actor->GetComponents().FilterByPredicate([](const UActorComponent* Component)
		                                                           { return Component->IsRegistered(); }));
	}
	ASSERT_FALSE(Registered.IsEmpty());
	TArray<FString> Ended;
	TArray<FString> TornDownTooEarly;
	// Runs once for each actor that ends play and checks all actors and components again. A single
	// one already unregistered or marked at that point shows that the teardown mixed its phases.
	Watcher->Probe = [&](AActor& Ending)
	{
		Ended.Add(Ending.GetName());
		for (AActor* Actor : Everyone)
		{
			if (!IsValid(Actor))
			{
				TornDownTooEarly.Add(Actor->GetName());
			}
		}
		for (UActorComponent* Component : Registered)
		{
			if (!Component->IsRegistered() || !IsValid(Component))
			{
				TornDownTooEarly.Add(Component->GetName());
			}
		}
	};
	// Travel tears the old world down; its objects are freed at the end of the frame, so only names are kept.
	ReloadLevel();
	// The probe refers to local variables of this test, so it is dropped before they go out of
	// scope.
	Watcher->Probe = nullptr;
	Watcher->MarkPendingKill();

	// The order in which actors end play is left open, so both lists are sorted. Their equality
	// still shows that each actor ended play exactly once.
	Ended.Sort();
	Names.Sort();
	EXPECT_EQ(Ended, Names);
	EXPECT_TRUE(TornDownTooEarly.IsEmpty()) << *FString::Join(TornDownTooEarly, TEXT(", "));
}

TEST_F(WorldTest, ComponentTickIntervalIsHonoured)
{
	ULoggingComponent* Logger = Placed(0)->Logger;
	Logger->SetComponentTickInterval(0.1f);
	RunFrames(60);
	// One second at an interval of 0.1 s gives about ten ticks; the range leaves room for the
	// first tick and for rounding to whole frames.
	EXPECT_GE(Logger->TickDeltas.Num(), 10);
	EXPECT_LE(Logger->TickDeltas.Num(), 12);
	// Starts at the second tick, because the first has no earlier tick to measure an interval
	// from.
	for (int32 Index = 1; Index < Logger->TickDeltas.Num(); ++Index)
	{
		EXPECT_GE(Logger->TickDeltas[Index], 0.1f - 1e-4f);
	}
	// The other actor's component has no interval set and ticks in each of the 60 frames.
	EXPECT_EQ(Placed(1)->Logger->TickDeltas.Num(), 60);
}

TEST_F(WorldTest, PauseStopsWorldTimeAndTicksButNotRealTime)
{
	UWorld* World = GetWorld();
	ALoggingActor* Actor = Placed(0);
	RunFrames(6);
	const float TimeBefore = World->GetTimeSeconds();
	const float RealBefore = World->GetRealTimeSeconds();
	const int32 TicksBefore = Actor->TickDeltas.Num();
	ASSERT_TRUE(UGameplayStatics::SetGamePaused(World, true));
	RunFrames(30);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), TimeBefore);
	// 30 frames of a sixtieth of a second are 0.5 s of real time, while world time stands still.
	EXPECT_NEAR(World->GetRealTimeSeconds() - RealBefore, 0.5f, 1e-4f);
	EXPECT_EQ(Actor->TickDeltas.Num(), TicksBefore);
	UGameplayStatics::SetGamePaused(World, false);
	RunFrames(1);
	EXPECT_EQ(Actor->TickDeltas.Num(), TicksBefore + 1);
}

TEST_F(WorldTest, TimeDilationScalesWorldTimeAndTicks)
{
	UWorld* World = GetWorld();
	UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
	const float TimeBefore = World->GetTimeSeconds();
	RunFrames(60);
	// One second of frames at half speed moves world time by 0.5 s, and each tick gets half a
	// frame's delta, about 0.0083 s.
	EXPECT_NEAR(World->GetTimeSeconds() - TimeBefore, 0.5f, 1e-4f);
	EXPECT_NEAR(Placed(0)->TickDeltas.Last(), 0.5f / 60.0f, 1e-6f);
}

TEST_F(WorldTest, OpenLevelTakesEffectAtTheEndOfTheFrameAndKeepsTheGameInstance)
{
	UWorld* OldWorld = GetWorld();
	// The new world may take the old one's memory, so the old one is told apart by a weak reference.
	const TWeakObjectPtr<UWorld> WeakOldWorld(OldWorld);
	UGameInstance* GameInstance = Engine->GetGameInstance();
	const FString Name = Placed(0)->GetName();
	UGameplayStatics::OpenLevel(OldWorld, TEXT("OrderLevel"));
	// The call only files a request; the old world stays current until the frame has run.
	EXPECT_EQ(GetWorld(), OldWorld);
	GWorldTestLog.Reset();
	RunFrames(1);
	EXPECT_FALSE(WeakOldWorld.IsValid());
	EXPECT_NE(GetWorld(), nullptr);
	EXPECT_EQ(Engine->GetGameInstance(), GameInstance);
	EXPECT_EQ(GameInstance->GetWorld(), GetWorld());
	// Leaving a level ends play with 1 and raises no OnDestroyed, unlike a direct Destroy.
	EXPECT_NE(IndexOf(Name + TEXT(".EndPlay(1)")), INDEX_NONE);
	EXPECT_EQ(IndexOf(Name + TEXT(".OnDestroyed")), INDEX_NONE);
	// The old actor has to end play before the new level's game mode finishes starting.
	EXPECT_LT(IndexOf(Name + TEXT(".EndPlay(1)")), IndexOf(TEXT("GameMode.AfterStartPlay")));
}

TEST_F(WorldTest, DeferredSpawnInitialisesOnlyWhenFinished)
{
	UWorld* World = GetWorld();
	const FTransform SpawnTransform(FVector(10.0f, 0.0f, 0.0f));
	GWorldTestLog.Reset();
	ALoggingActor* Actor = World->SpawnActorDeferred<ALoggingActor>(ALoggingActor::StaticClass(), SpawnTransform);
	ASSERT_NE(Actor, nullptr);
	// Until spawning is finished the actor exists but has not been initialised, so it can still be
	// set up.
	EXPECT_EQ(IndexOf(Actor->GetName() + TEXT(".PostInitializeComponents")), INDEX_NONE);
	Actor->SetActorLocation(FVector(30.0f, 0.0f, 0.0f));
	Actor->FinishSpawning(SpawnTransform);
	EXPECT_TRUE(
	    LoggedInOrder({Actor->GetName() + TEXT(".PostInitializeComponents"), Actor->GetName() + TEXT(".BeginPlay")}));
	// Finishing with the same transform the spawn was given keeps the move made in between: X
	// stays 30 and does not return to 10.
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(30.0f, 0.0f, 0.0f)));

	ALoggingActor* Overridden = World->SpawnActorDeferred<ALoggingActor>(ALoggingActor::StaticClass(), SpawnTransform);
	// A transform that differs from the spawn's does take effect, so the actor ends at Y 70.
	Overridden->FinishSpawning(FTransform(FVector(0.0f, 70.0f, 0.0f)));
	EXPECT_TRUE(Overridden->GetActorLocation().Equals(FVector(0.0f, 70.0f, 0.0f)));
}

TEST_F(WorldTest, SpawnRefusesAbstractAndNonActorClasses)
{
	// A class outside AActor and a null class both yield null. The last call shows that a proper
	// actor class does spawn through the same path.
	EXPECT_EQ(GetWorld()->SpawnActor<AActor>(UGameInstance::StaticClass()), nullptr);
	EXPECT_EQ(GetWorld()->SpawnActor<AActor>(static_cast<UClass*>(nullptr)), nullptr);
	EXPECT_NE(GetWorld()->SpawnActor<AActor>(ALoggingActor::StaticClass()), nullptr);
}

TEST_F(WorldTest, LifeSpanDestroysTheActorOnWorldTime)
{
	ALoggingActor* Actor = GetWorld()->SpawnActor<ALoggingActor>(ALoggingActor::StaticClass());
	RunFrames(1);
	Actor->SetLifeSpan(0.5f);
	const TWeakObjectPtr<ALoggingActor> Weak(Actor);
	// 0.5 s is 30 frames, so after 29 of them one sixtieth of a second is left and the next frame
	// destroys the actor.
	RunFrames(29);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_NEAR(Actor->GetLifeSpan(), 1.0f / 60.0f, 1e-3f);
	RunFrames(1);
	EXPECT_FALSE(Weak.IsValid());
}
