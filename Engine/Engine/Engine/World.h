#pragma once

#include "Collision/CollisionQueryParams.h"
#include "Collision/PhysicsScene.h"
#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class AActor;
class AGameModeBase;
class APlayerController;
class AWorldSettings;
enum class EAutoPossessAI : uint8;
class FAudioDevice;
class FTimerManager;
class UGameInstance;
class ULevel;
class ULevelStreaming;
class UNavigationSystemBase;
class UPrimitiveComponent;
struct FHitResult;

namespace EWorldType
{
enum Type : uint8
{
	None,
	Game,
	Editor,
	PIE
};
}

// One loaded map: its levels and actors, its clock, and the frame that ticks them.
class UWorld : public UObject
{
	DECLARE_CLASS_BODY(UWorld, UObject)

public:
	// A world for a map package ("/Game/Levels/Floor"), with an empty persistent level.
	static UWorld* CreateWorld(UGameInstance* GameInstance, const FString& PackageName);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	template <typename T = AActor>
	T* SpawnActor(UClass* Class, const FVector& Location = FVector::ZeroVector,
	              const FRotator& Rotation = FRotator::ZeroRotator,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		const FTransform Transform(Rotation, Location);
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	template <typename T = AActor>
	T* SpawnActor(UClass* Class, const FTransform& Transform,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	template <typename T> T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, SpawnParameters));
	}
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters);
	// Spawns up to, but not including, component initialisation; the caller finishes with FinishSpawning.
	template <typename T>
	T* SpawnActorDeferred(
	    UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
	    ESpawnActorCollisionHandlingMethod CollisionHandling = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Owner = Owner;
		SpawnParameters.Instigator = Instigator;
		SpawnParameters.SpawnCollisionHandlingOverride = CollisionHandling;
		SpawnParameters.bDeferConstruction = true;
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	bool DestroyActor(AActor* Actor);

	// Constructs an actor that the level itself holds, as a map's placed actors are.
	AActor* PlaceActor(UClass* Class, const FTransform& Transform, ULevel* Level = nullptr);
	// Initialises the actors that exist so far, in list order; from then on spawns initialise at once.
	void InitializeActorsForPlay();
	// Initialises the actors of one level, as a streamed level's are when it has loaded.
	void InitializeLevelActorsForPlay(ULevel* Level);
	// Dispatches BeginPlay over the persistent level in list order; later spawns begin play inside SpawnActor.
	void BeginPlay();
	// Called when a spawned actor finished initialising its components.
	void OnActorInitialized(AActor* Actor);
	// Files a begun-play actor in its level's tick passes; one that begins play while the frame's ticks run
	// first ticks in the next frame.
	void AddTicker(AActor* Actor);
	// One frame of the world; the engine runs the end of the frame.
	void Tick(float DeltaSeconds);
	// Ends play for every actor and marks everything in the world pending kill.
	void TearDown(EEndPlayReason::Type Reason);

	bool HasBegunPlay() const { return bBegunPlay; }
	bool AreActorsInitialized() const { return bActorsInitialized; }
	bool IsTearingDown() const { return bIsTearingDown; }

	float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
	float GetRealTimeSeconds() const { return static_cast<float>(RealTimeSeconds); }
	float GetUnpausedTimeSeconds() const { return static_cast<float>(UnpausedTimeSeconds); }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	float GetEffectiveTimeDilation() const;
	bool IsPaused() const { return bPaused; }
	void SetPaused(bool bNewPaused) { bPaused = bNewPaused; }
	// Worlds of the headless game are Game worlds; tests may stand one in for a play-in-editor session.
	bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }
	EWorldType::Type WorldType = EWorldType::Game;

	UGameInstance* GetGameInstance() const { return GameInstance.Get(); }
	FTimerManager& GetTimerManager() const;
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode.Get(); }
	template <typename T> T* GetAuthGameMode() const { return Cast<T>(GetAuthGameMode()); }
	void SetGameMode(AGameModeBase* GameMode);
	AWorldSettings* GetWorldSettings() const { return WorldSettings.Get(); }
	void SetWorldSettings(AWorldSettings* Settings);
	APlayerController* GetFirstPlayerController() const;
	ULevel* GetPersistentLevel() const { return PersistentLevel.Get(); }
	ULevel* GetCurrentLevel() const { return PersistentLevel.Get(); }
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	void AddLevel(ULevel* Level) { Levels.AddUnique(Level); }
	void RemoveLevel(ULevel* Level) { Levels.Remove(Level); }
	// Every live actor of every level, in level order then list order.
	TArray<AActor*> GetAllActors() const;

	// Levels streamed into this world and not yet removed, in the order they were asked for.
	const TArray<TObjectPtr<ULevelStreaming>>& GetStreamingLevels() const { return StreamingLevels; }
	void AddStreamingLevel(ULevelStreaming* StreamingLevel);
	// Receives the loads that may finish at this streaming step, in the order they were asked for, and leaves in
	// the array those that finish now, in the order they finish and are then shown; the others stay loading.
	using FStreamingLoadOrder = TFunction<void(TArray<ULevelStreaming*>& FinishingLoads)>;
	void SetStreamingLoadOrderForTesting(FStreamingLoadOrder Order) { StreamingLoadOrder = std::move(Order); }
	FString GetMapName() const { return MapName; }
	const FString& GetPackageName() const { return PackageName; }

	// The audio device of this world: what was played in it and the playback clock of its sounds. None once the
	// world is being torn down.
	FAudioDevice* GetAudioDevice() const;

	// Collision queries (WorldCollision.cpp). Multi queries return the touches in distance order up to and including
	// the first block and say whether they found a block; single queries return the first block. Object-type
	// queries treat every object of the types as found: the single query returns the first, the multi query all of
	// them as touches. A query that starts inside a shape reports it at time 0, start penetrating, with the
	// direction out of it as the normal.
	bool LineTraceTestByChannel(
	    const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceSingleByChannel(
	    FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceMultiByChannel(
	    TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool
	LineTraceTestByObjectType(const FVector& Start, const FVector& End,
	                          const FCollisionObjectQueryParams& ObjectQueryParams,
	                          const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool
	LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
	                            const FCollisionObjectQueryParams& ObjectQueryParams,
	                            const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool
	LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
	                           const FCollisionObjectQueryParams& ObjectQueryParams,
	                           const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepTestByChannel(
	    const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	    const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(
	    FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	    const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepMultiByChannel(
	    TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
	    ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepTestByObjectType(const FVector& Start, const FVector& End, const FQuat& Rot,
	                           const FCollisionObjectQueryParams& ObjectQueryParams,
	                           const FCollisionShape& CollisionShape,
	                           const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	                             const FCollisionObjectQueryParams& ObjectQueryParams,
	                             const FCollisionShape& CollisionShape,
	                             const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
	                            const FCollisionObjectQueryParams& ObjectQueryParams,
	                            const FCollisionShape& CollisionShape,
	                            const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapBlockingTestByChannel(
	    const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapAnyTestByChannel(
	    const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool
	OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot,
	                           const FCollisionObjectQueryParams& ObjectQueryParams,
	                           const FCollisionShape& CollisionShape,
	                           const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	// Overlaps in the order the components were made; true when one of them blocks.
	bool OverlapMultiByChannel(
	    TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	    const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// True when anything was found.
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
	                              const FCollisionObjectQueryParams& ObjectQueryParams,
	                              const FCollisionShape& CollisionShape,
	                              const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	// Sweeps the component's own shape with its object type and responses; the component itself is left out.
	bool
	ComponentSweepMulti(TArray<FHitResult>& OutHits, UPrimitiveComponent* PrimComp, const FVector& Start,
	                    const FVector& End, const FQuat& Rot,
	                    const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams) const;
	bool ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp,
	                           const FVector& Pos, const FQuat& Rot,
	                           const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams,
	                           const FCollisionObjectQueryParams& ObjectQueryParams =
	                               FCollisionObjectQueryParams::DefaultObjectQueryParam) const;
	// The collision scene of this world, made on first use.
	FPhysicsScene* GetPhysicsScene() const;
	// The navigation system made with the world, or none when no navigation module is linked.
	UNavigationSystemBase* GetNavigationSystem() const { return NavigationSystem.Get(); }

private:
	void RunTickGroups(float DeltaSeconds);
	void FileTicker(AActor* Actor);
	// The frame's streaming step: requested unloads begin, ready loads finish, and one loaded level is shown.
	void UpdateLevelStreaming();
	void BeginRequestedUnloads();
	void FinishReadyLoads();
	void ShowNextLoadedLevel();
	// The end of the frame's part: what this frame unloaded is freed.
	void FinishUnloads();
	void PossessByAIIfAsked(AActor* Actor, EAutoPossessAI How);
	bool PlaceForSpawn(AActor* Actor, const FActorSpawnParameters& SpawnParameters);

	TWeakObjectPtr<UGameInstance> GameInstance;
	TObjectPtr<ULevel> PersistentLevel;
	TArray<ULevel*> Levels;
	TArray<TObjectPtr<ULevelStreaming>> StreamingLevels;
	// Loaded and waiting to be shown, in the order their loads finished.
	TArray<TObjectPtr<ULevelStreaming>> LevelsToShow;
	TArray<TObjectPtr<ULevelStreaming>> UnloadingLevels;
	FStreamingLoadOrder StreamingLoadOrder;
	TObjectPtr<AGameModeBase> AuthorityGameMode;
	TObjectPtr<AWorldSettings> WorldSettings;
	TObjectPtr<UNavigationSystemBase> NavigationSystem;
	FString MapName;
	FString PackageName;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.0f;
	bool bPaused = false;
	bool bBegunPlay = false;
	bool bActorsInitialized = false;
	bool bIsTearingDown = false;
	bool bRunningTicks = false;
	// Actors waiting to be filed once the frame's ticks are done.
	TArray<AActor*> PendingTickers;
	mutable TUniquePtr<FPhysicsScene> PhysicsScene;
};

// Engine systems that follow every world's frame without being actors (the audio device) hook in here.
struct FWorldDelegates
{
	// After the actors' ticks and the timers, with the frame's undilated step; raised while paused too.
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FWorldPostActorTick, UWorld*, ELevelTick, float);
	static FWorldPostActorTick OnWorldPostActorTick;
	// Last in the world's frame, after level streaming, with the undilated step; raised while paused too. The
	// widgets tick here, so a level shown this frame is in place when they look at it.
	DECLARE_MULTICAST_DELEGATE_TwoParams(FWorldTickEnd, UWorld*, float);
	static FWorldTickEnd OnWorldTickEnd;
	// A streamed level has been shown, once everything that listened to its showing has run.
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnLevelChanged, ULevel*, UWorld*);
	static FOnLevelChanged LevelAddedToWorld;
	// During teardown, once every actor has ended play and before anything is freed.
	DECLARE_MULTICAST_DELEGATE_OneParam(FWorldCleanup, UWorld*);
	static FWorldCleanup OnWorldCleanup;
};
