#pragma once

#include "Engine/LevelStreaming.h"
#include "GameFramework/Actor.h"

// What the streamed actors and the watcher saw, in order.
inline TArray<FString> GStreamingTestLog;

// Notes where it stands when its play begins, and how its play ends.
class AStreamedProbe : public AActor
{
	DECLARE_CLASS_BODY(AStreamedProbe, AActor)

public:
	AStreamedProbe();
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type Reason) override;

	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);

	FVector LocationAtBeginPlay = FVector::ZeroVector;
	int32 DestroyedCount = 0;
};

// Bound to OnLevelShown: notes the streaming state and the level's actors as the handler finds them.
class ULevelShownWatcher : public UObject
{
	DECLARE_CLASS_BODY(ULevelShownWatcher, UObject)

public:
	void Watch(ULevelStreaming* InStreaming, const FString& InLabel);

	UFUNCTION()
	void HandleLevelShown();

	TWeakObjectPtr<ULevelStreaming> Streaming;
	FString Label;
	ULevelStreaming::ECurrentState StateWhenShown = ULevelStreaming::ECurrentState::Removed;
	bool bActorsHadBegunPlay = false;
};
