/*
 * Carries one streamed level through its states. StartLoading only records names, FinishLoading
 * builds the level hidden, MakeVisible adds it to the world and begins play, and BeginUnload ends
 * play and parks the level for FinishUnload to discard. LoadedLevel holds the level before the
 * unload and PendingUnloadLevel after it. DiscardLevels cuts this path short from whatever state
 * it finds.
 */
#include "Engine/LevelStreaming.h"

#include "Engine/Level.h"
#include "Engine/LevelRegistry.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(ULevelStreaming, "/Script/Engine")

UWorld* ULevelStreaming::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}

void ULevelStreaming::SetIsRequestingUnloadAndRemoval(bool bInIsRequestingUnloadAndRemoval)
{
	bIsRequestingUnloadAndRemoval = bInIsRequestingUnloadAndRemoval;
}

void ULevelStreaming::StartLoading(const FString& InPackageNameToLoad, const FString& InWorldAssetPackageName)
{
	PackageNameToLoad = InPackageNameToLoad;
	WorldAssetPackageName = InWorldAssetPackageName;
	CurrentState = ECurrentState::Loading;
}

void ULevelStreaming::FinishLoading()
{
	UWorld* World = GetWorld();
	const FLevelRegistry::FLevelFactory* Factory = FLevelRegistry::Get().Find(PackageNameToLoad);
	if (!World || !Factory)
	{
		CurrentState = ECurrentState::FailedToLoad;
		return;
	}
	ULevel* Level = NewObject<ULevel>(World);
	Level->PackageName = WorldAssetPackageName;
	Level->LevelTransform = LevelTransform;
	Level->bIsVisible = false;
	FLevelBuilder Builder(World, Level);
	(*Factory)(Builder);
	// Children follow their attach parents, so only the level's top actors are moved.
	if (!LevelTransform.Equals(FTransform::Identity))
	{
		for (AActor* Actor : Level->GetActors())
		{
			const USceneComponent* Root = Actor->GetRootComponent();
			if (Root && !Root->GetAttachParent())
			{
				// The placed transform applies first, then the level's: an actor placed at X=100
				// in an unrotated, unscaled level at X=1000 ends at X=1100.
				Actor->SetActorTransform(Actor->GetActorTransform() * LevelTransform, false, nullptr,
				                         ETeleportType::TeleportPhysics);
			}
		}
	}
	// Runs after the move, so initialisation sees the actors at their final places.
	World->InitializeLevelActorsForPlay(Level);
	// Set only now, so GetLoadedLevel stays null while the factory and the initialisation run.
	LoadedLevel = Level;
	CurrentState = ECurrentState::LoadedNotVisible;
}

void ULevelStreaming::MakeVisible()
{
	ULevel* Level = LoadedLevel.Get();
	UWorld* World = GetWorld();
	if (!Level || !World)
	{
		return;
	}
	CurrentState = ECurrentState::MakingVisible;
	World->AddLevel(Level);
	Level->bIsVisible = true;
	// GetActors returns a separate array, so actors that a BeginPlay adds to this level are not
	// visited by this walk.
	for (AActor* Actor : Level->GetActors())
	{
		Actor->DispatchBeginPlay();
	}
	OnLevelShown.Broadcast();
	// A BeginPlay or an OnLevelShown listener may have called BeginUnload, which sets Removed; the
	// check keeps that state from being overwritten.
	if (CurrentState == ECurrentState::MakingVisible)
	{
		CurrentState = ECurrentState::LoadedVisible;
	}
	FWorldDelegates::LevelAddedToWorld.Broadcast(Level, World);
}

void ULevelStreaming::BeginUnload()
{
	CurrentState = ECurrentState::Removed;
	ULevel* Level = LoadedLevel.Get();
	if (!Level)
	{
		return;
	}
	// Moved to the pending slot before any EndPlay runs, so code called from there already sees no
	// loaded level.
	LoadedLevel = nullptr;
	PendingUnloadLevel = Level;
	for (AActor* Actor : Level->GetActors())
	{
		Actor->RouteEndPlay(EEndPlayReason::RemovedFromWorld);
	}
	Level->bIsVisible = false;
	if (UWorld* World = GetWorld())
	{
		World->RemoveLevel(Level);
	}
}

void ULevelStreaming::FinishUnload()
{
	// DiscardLevel accepts null, so a streaming object that never got a level is still marked for
	// removal below.
	DiscardLevel(PendingUnloadLevel.Get());
	PendingUnloadLevel = nullptr;
	MarkPendingKill();
}

void ULevelStreaming::DiscardLevels()
{
	ULevel* Loaded = LoadedLevel.Get();
	const UWorld* World = GetWorld();
	// A shown level goes with the world's own levels.
	if (Loaded && !(World && World->GetLevels().Contains(Loaded)))
	{
		DiscardLevel(Loaded);
	}
	DiscardLevel(PendingUnloadLevel.Get());
	LoadedLevel = nullptr;
	PendingUnloadLevel = nullptr;
	CurrentState = ECurrentState::Removed;
	MarkPendingKill();
}

void ULevelStreaming::DiscardLevel(ULevel* Level)
{
	if (!Level)
	{
		return;
	}
	for (AActor* Actor : Level->GetActors())
	{
		Actor->UnregisterAllComponents();
		Actor->MarkActorAndComponentsPendingKill();
	}
	Level->MarkPendingKill();
}
