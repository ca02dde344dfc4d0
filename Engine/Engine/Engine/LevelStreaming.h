#pragma once

#include "CoreUObject.h"
#include "Delegates/DelegateMacros.h"

class ULevel;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLevelStreamingVisibilityStatus);

// A level streamed into a world beside its persistent level. The world steps every streaming level once per frame:
// a load finishes at a later step than the one that started it, at most one loaded level is shown per frame, and
// an unload ends play for the level's actors, whose memory goes at the end of that frame.
class ULevelStreaming : public UObject
{
	DECLARE_CLASS_BODY(ULevelStreaming, UObject)

public:
	enum class ECurrentState : uint8
	{
		Removed,
		Unloaded,
		FailedToLoad,
		Loading,
		LoadedNotVisible,
		MakingVisible,
		LoadedVisible,
		MakingInvisible
	};

	UWorld* GetWorld() const override;

	ECurrentState GetCurrentState() const { return CurrentState; }
	ULevel* GetLoadedLevel() const { return LoadedLevel.Get(); }
	// The package the level is made from ("/Game/Levels/Rooms/Corridor").
	const FString& GetPackageNameToLoad() const { return PackageNameToLoad; }
	// This instance's own package name, unique among the world's streamed levels.
	const FString& GetWorldAssetPackageName() const { return WorldAssetPackageName; }
	void SetIsRequestingUnloadAndRemoval(bool bInIsRequestingUnloadAndRemoval);
	bool GetIsRequestingUnloadAndRemoval() const { return bIsRequestingUnloadAndRemoval; }

	// Where the level's actors are put when it loads: their placed transforms followed by this one.
	FTransform LevelTransform = FTransform::Identity;
	// Raised while the level is being made visible, after its actors have begun play.
	FLevelStreamingVisibilityStatus OnLevelShown;

	// The world's side of streaming, one call per step of each state.
	void StartLoading(const FString& InPackageNameToLoad, const FString& InWorldAssetPackageName);
	// Whether the load has been in flight for a whole streaming step and may finish now.
	bool IsLoadReadyToFinish() const { return CurrentState == ECurrentState::Loading && bLoadInFlight; }
	void MarkLoadInFlight() { bLoadInFlight = true; }
	// Builds the level from its package, puts its actors at the level transform and initialises them.
	void FinishLoading();
	// Adds the level to the world, begins play for its actors and raises OnLevelShown.
	void MakeVisible();
	// Ends play for the level's actors and takes the level out of the world.
	void BeginUnload();
	// Frees what an unload left and the streaming object with it.
	void FinishUnload();
	// The world is going away with this level in it: its actors are freed without play events.
	void DiscardLevels();

private:
	void DiscardLevel(ULevel* Level);

	ECurrentState CurrentState = ECurrentState::Unloaded;
	TObjectPtr<ULevel> LoadedLevel;
	TObjectPtr<ULevel> PendingUnloadLevel;
	FString PackageNameToLoad;
	FString WorldAssetPackageName;
	bool bIsRequestingUnloadAndRemoval = false;
	bool bLoadInFlight = false;
};
