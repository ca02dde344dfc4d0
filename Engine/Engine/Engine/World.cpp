/*
 * Runs one map from creation to teardown. CreateWorld makes the persistent level, actors are
 * placed or spawned into levels, InitializeActorsForPlay and then BeginPlay start them, and Tick
 * drives each frame. A frame advances the clocks, then runs navigation, actor ticks, timers and
 * level streaming, in that order. Streamed levels pass from StreamingLevels through LevelsToShow
 * to being visible, and leave through UnloadingLevels. Flags for begun play, running ticks and
 * teardown decide whether a new actor starts at once, waits or is refused.
 */
#include "Engine/World.h"

#include "AI/NavigationSystemBase.h"
#include "AudioDevice.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UWorld, "/Script/Engine")

FWorldDelegates::FWorldPostActorTick FWorldDelegates::OnWorldPostActorTick;
FWorldDelegates::FWorldTickEnd FWorldDelegates::OnWorldTickEnd;
FWorldDelegates::FOnLevelChanged FWorldDelegates::LevelAddedToWorld;
FWorldDelegates::FWorldCleanup FWorldDelegates::OnWorldCleanup;

UWorld* UWorld::CreateWorld(UGameInstance* GameInstance, const FString& PackageName)
{
	int32 LastSlash = INDEX_NONE;
	PackageName.FindLastChar('/', LastSlash);
	// Without a slash LastSlash stays -1 and the whole name is kept; in "/Game/Levels/Floor" it is
	// 12, so chopping 13 characters leaves "Floor".
	const FString ShortName = PackageName.RightChop(LastSlash + 1);
	UWorld* World = NewObject<UWorld>(CreatePackage(PackageName), UWorld::StaticClass(), FName(ShortName));
	World->GameInstance = GameInstance;
	World->MapName = ShortName;
	World->PackageName = PackageName;
	ULevel* Level = NewObject<ULevel>(World, ULevel::StaticClass(), FName(TEXT("PersistentLevel")));
	Level->PackageName = PackageName;
	Level->bIsPersistent = true;
	World->PersistentLevel = Level;
	World->Levels.Add(Level);
	// Made last, so the navigation system is handed a world that already has its persistent level.
	World->NavigationSystem = UNavigationSystemBase::CreateFor(*World);
	return World;
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	// Refusing spawns during teardown keeps actors from appearing after TearDown has taken its
	// list of those to end.
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract) || bIsTearingDown)
	{
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
	AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, Level, SpawnParameters.Name));
	Actor->SetOwner(SpawnParameters.Owner);
	Actor->SetInstigator(SpawnParameters.Instigator);
	Actor->SetCreationTime(GetTimeSeconds());
	const FTransform SpawnTransform = Transform ? *Transform : FTransform::Identity;
	Actor->SetSpawnTransform(SpawnTransform);
	Level->AddActor(Actor);
	Actor->RegisterAllComponents();
	// The actor is already in the level with its components registered when it is placed, so a
	// refusal has to undo both.
	if (!PlaceForSpawn(Actor, SpawnParameters))
	{
		Actor->UnregisterAllComponents();
		Actor->MarkActorAndComponentsPendingKill();
		Level->RemoveActor(Actor);
		return nullptr;
	}
	if (SpawnParameters.bDeferConstruction)
	{
		Actor->MarkSpawnDeferred();
		return Actor;
	}
	Actor->FinishSpawning(SpawnTransform);
	// Finishing can run the actor's begin play, which may destroy it; the caller then gets null
	// instead of a dying actor.
	return IsValid(Actor) ? Actor : nullptr;
}

// Unlike SpawnActor, this neither tests the placement nor finishes the spawn: the actor waits for
// InitializeLevelActorsForPlay. A null Level means the persistent one.
AActor* UWorld::PlaceActor(UClass* Class, const FTransform& Transform, ULevel* Level)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	ULevel* Owner = Level ? Level : PersistentLevel.Get();
	AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, Owner, NAME_None));
	Actor->SetSpawnTransform(Transform);
	Owner->AddActor(Actor);
	Actor->RegisterAllComponents();
	return Actor;
}

void UWorld::InitializeActorsForPlay()
{
	// Walks a copy, so initialising an actor may change the level list without upsetting the loop.
	for (ULevel* Level : TArray<ULevel*>(Levels))
	{
		InitializeLevelActorsForPlay(Level);
	}
	bActorsInitialized = true;
}

void UWorld::InitializeLevelActorsForPlay(ULevel* Level)
{
	for (AActor* Actor : Level->GetActors())
	{
		Actor->InitializeComponentsForPlay();
		PossessByAIIfAsked(Actor, EAutoPossessAI::PlacedInWorld);
	}
}

void UWorld::BeginPlay()
{
	// Set before the loop, so an actor spawned from another's BeginPlay begins play through
	// OnActorInitialized.
	bBegunPlay = true;
	for (AActor* Actor : PersistentLevel->GetActors())
	{
		Actor->DispatchBeginPlay();
	}
}

void UWorld::OnActorInitialized(AActor* Actor)
{
	// Possession comes before begin play, so a controller spawned here exists by the time the
	// pawn's BeginPlay runs.
	PossessByAIIfAsked(Actor, EAutoPossessAI::Spawned);
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
}

// How tells which route the actor came by. A pawn set to Spawned is skipped when its level is
// initialised, while PlacedInWorldOrSpawned matches both routes.
void UWorld::PossessByAIIfAsked(AActor* Actor, EAutoPossessAI How)
{
	APawn* Pawn = Cast<APawn>(Actor);
	if (Pawn && (Pawn->AutoPossessAI == How || Pawn->AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned))
	{
		Pawn->SpawnDefaultController();
	}
}

// Returns false for null or another world's actor, and true for one already being destroyed, so
// repeated calls do no further work.
bool UWorld::DestroyActor(AActor* Actor)
{
	if (!Actor || Actor->GetWorld() != this)
	{
		return false;
	}
	if (Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	// The level's entry is cleared here; the end of the frame compacts the list in one pass.
	Actor->RouteDestroy();
	return true;
}

void UWorld::Tick(float DeltaSeconds)
{
	// With a step of 0.1 and a dilation of 0.5, real time gains 0.1 while unpaused and world time
	// gain 0.05; when paused, world time gains nothing and the other two still advance.
	const float Dilation = GetEffectiveTimeDilation();
	RealTimeSeconds += DeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds * Dilation;
	DeltaTimeSeconds = bPaused ? 0.0f : DeltaSeconds * Dilation;
	TimeSeconds += DeltaTimeSeconds;
	// Navigation hands out this frame's move velocities before the controllers and movements that apply them tick.
	if (NavigationSystem && !bPaused)
	{
		NavigationSystem->Tick(DeltaTimeSeconds);
	}
	// DeltaTimeSeconds is 0 while paused, so actors that tick during a pause get the undilated
	// step instead.
	RunTickGroups(bPaused ? DeltaSeconds : DeltaTimeSeconds);
	// The flag is read again here: an actor that pauses the world in its tick also holds back this
	// frame's timers.
	if (!bPaused)
	{
		GetTimerManager().Tick(DeltaTimeSeconds);
	}
	for (ULevel* Level : Levels)
	{
		Level->CompactActors();
	}
	FWorldDelegates::OnWorldPostActorTick.Broadcast(this, bPaused ? LEVELTICK_PauseTick : LEVELTICK_All, DeltaSeconds);
	UpdateLevelStreaming();
	FWorldDelegates::OnWorldTickEnd.Broadcast(this, DeltaSeconds);
	// Comes after the tick-end broadcast, so levels whose unload began this frame are finished
	// only once its listeners have run.
	FinishUnloads();
}

void UWorld::AddStreamingLevel(ULevelStreaming* StreamingLevel)
{
	StreamingLevels.Add(StreamingLevel);
}

void UWorld::UpdateLevelStreaming()
{
	// Unloads go first, so a level no longer wanted is neither finished nor shown in the same
	// step.
	BeginRequestedUnloads();
	FinishReadyLoads();
	ShowNextLoadedLevel();
}

void UWorld::BeginRequestedUnloads()
{
	for (int32 Index = 0; Index < StreamingLevels.Num();)
	{
		ULevelStreaming* StreamingLevel = StreamingLevels[Index].Get();
		if (StreamingLevel && !StreamingLevel->GetIsRequestingUnloadAndRemoval())
		{
			++Index;
			continue;
		}
		// Index stays put because the next entry slides into this slot. Null entries are dropped
		// the same way.
		StreamingLevels.RemoveAt(Index);
		if (StreamingLevel)
		{
			// Cancels a showing still queued for a level that had finished loading.
			LevelsToShow.Remove(StreamingLevel);
			UnloadingLevels.Add(StreamingLevel);
			StreamingLevel->BeginUnload();
		}
	}
}

void UWorld::FinishReadyLoads()
{
	// Gathered before finishing any, so the order hook sees all the ready loads together.
	TArray<ULevelStreaming*> Finishing;
	for (const TObjectPtr<ULevelStreaming>& StreamingLevel : StreamingLevels)
	{
		if (!StreamingLevel)
		{
			continue;
		}
		if (StreamingLevel->IsLoadReadyToFinish())
		{
			Finishing.Add(StreamingLevel.Get());
		}
		else if (StreamingLevel->GetCurrentState() == ULevelStreaming::ECurrentState::Loading)
		{
			StreamingLevel->MarkLoadInFlight();
		}
	}
	if (StreamingLoadOrder)
	{
		StreamingLoadOrder(Finishing);
	}
	for (ULevelStreaming* StreamingLevel : Finishing)
	{
		// The order may name a load twice or one that is not ready: each finishes once, and only when ready.
		if (StreamingLevels.Contains(StreamingLevel) && StreamingLevel->IsLoadReadyToFinish())
		{
			StreamingLevel->FinishLoading();
			// Finishing may leave no level, and then there is nothing to queue.
			if (StreamingLevel->GetLoadedLevel())
			{
				LevelsToShow.Add(StreamingLevel);
			}
		}
	}
}

// Shows at most one level per frame, so three loads finishing together appear over three frames.
// Null entries are skipped without using up the turn.
void UWorld::ShowNextLoadedLevel()
{
	while (!LevelsToShow.IsEmpty())
	{
		ULevelStreaming* StreamingLevel = LevelsToShow[0].Get();
		LevelsToShow.RemoveAt(0);
		if (StreamingLevel)
		{
			StreamingLevel->MakeVisible();
			return;
		}
	}
}

void UWorld::FinishUnloads()
{
	// Copied and cleared first, so changes to the member list during FinishUnload can't disturb
	// this loop.
	const TArray<TObjectPtr<ULevelStreaming>> Unloading = UnloadingLevels;
	UnloadingLevels.Reset();
	for (const TObjectPtr<ULevelStreaming>& StreamingLevel : Unloading)
	{
		if (StreamingLevel)
		{
			StreamingLevel->FinishUnload();
		}
	}
}

void UWorld::AddTicker(AActor* Actor)
{
	if (bRunningTicks)
	{
		// Filing now would change the tick passes while they are being run.
		PendingTickers.Add(Actor);
		return;
	}
	FileTicker(Actor);
}

void UWorld::FileTicker(AActor* Actor)
{
	// Checked at filing time because an actor that waited in a list may have been destroyed since;
	// such an actor is silently dropped.
	ULevel* Level =
	    IsValid(Actor) && Actor->HasActorBegunPlay() && !Actor->IsActorBeingDestroyed() ? Actor->GetLevel() : nullptr;
	if (Level)
	{
		Level->AddTicker(Actor);
	}
}

void UWorld::RunTickGroups(float DeltaSeconds)
{
	// Per pass, level by level: a level shown while ticking joins in the next frame.
	const TArray<ULevel*> TickingLevels = Levels;
	const ELevelTick TickType = bPaused ? LEVELTICK_PauseTick : LEVELTICK_All;
	TArray<AActor*> Refiled;
	bRunningTicks = true;
	// Passes are the outer loop, so every level finishes pass 0 before any starts pass 1.
	for (int32 Pass = 0; Pass < ULevel::NumTickPasses; ++Pass)
	{
		for (ULevel* Level : TickingLevels)
		{
			Level->RunTickPass(Pass, DeltaSeconds, TickType, Refiled);
		}
	}
	bRunningTicks = false;
	// Actors handed back by the passes are filed ahead of those that began play during them.
	Refiled.Append(PendingTickers);
	PendingTickers.Reset();
	for (AActor* Actor : Refiled)
	{
		FileTicker(Actor);
	}
}

void UWorld::TearDown(EEndPlayReason::Type Reason)
{
	bIsTearingDown = true;
	const TArray<AActor*> Actors = GetAllActors();
	// Every actor ends play before any is unregistered, so EndPlay code can still reach the
	// others.
	for (AActor* Actor : Actors)
	{
		Actor->RouteEndPlay(Reason);
	}
	FWorldDelegates::OnWorldCleanup.Broadcast(this);
	for (AActor* Actor : Actors)
	{
		Actor->UnregisterAllComponents();
		Actor->MarkActorAndComponentsPendingKill();
	}
	for (ULevel* Level : Levels)
	{
		Level->MarkPendingKill();
	}
	// Both lists are needed, as a level being unloaded has left StreamingLevels. Entries in
	// LevelsToShow are still in StreamingLevels, so they need no pass of their own.
	for (const TArray<TObjectPtr<ULevelStreaming>>* List : {&StreamingLevels, &UnloadingLevels})
	{
		for (const TObjectPtr<ULevelStreaming>& StreamingLevel : *List)
		{
			if (StreamingLevel)
			{
				StreamingLevel->DiscardLevels();
			}
		}
	}
	StreamingLevels.Reset();
	UnloadingLevels.Reset();
	LevelsToShow.Reset();
	MarkPendingKill();
}

void UWorld::SetGameMode(AGameModeBase* GameMode)
{
	AuthorityGameMode = GameMode;
}

void UWorld::SetWorldSettings(AWorldSettings* Settings)
{
	WorldSettings = Settings;
}

float UWorld::GetEffectiveTimeDilation() const
{
	const AWorldSettings* Settings = WorldSettings.Get();
	return Settings ? Settings->GetEffectiveTimeDilation() : 1.0f;
}

FTimerManager& UWorld::GetTimerManager() const
{
	// The timers belong to the game instance, which must be alive: it is dereferenced unchecked,
	// also by each unpaused Tick.
	return GameInstance->GetTimerManager();
}

FAudioDevice* UWorld::GetAudioDevice() const
{
	return FAudioDevice::Get(this);
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	// First means level order, then list order. Each call gathers all actors, so the cost grows
	// with the world.
	for (AActor* Actor : GetAllActors())
	{
		if (APlayerController* Controller = Cast<APlayerController>(Actor))
		{
			return Controller;
		}
	}
	return nullptr;
}

// Builds a new array, so callers such as TearDown can loop over it while the levels' own lists
// change.
TArray<AActor*> UWorld::GetAllActors() const
{
	TArray<AActor*> Actors;
	for (const ULevel* Level : Levels)
	{
		Actors.Append(Level->GetActors());
	}
	return Actors;
}
