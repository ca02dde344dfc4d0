#pragma once

#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

class APawn;
class APlayerController;

// The rules of a level: which pawn and controller the player gets, where it starts, and when play starts.
class AGameModeBase : public AInfo
{
	DECLARE_CLASS_BODY(AGameModeBase, AInfo)

public:
	AGameModeBase();
	explicit AGameModeBase(const FObjectInitializer& Initializer);

	// The engine's part dispatches BeginPlay over the level; overrides add to it after calling it.
	virtual void StartPlay();
	// Spawns the player's controller and gives it a pawn.
	APlayerController* Login();
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void RestartPlayer(AController* NewPlayer);
	virtual AActor* FindPlayerStart(AController* Player);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	bool HasMatchStarted() const { return bMatchStarted; }
	// A standalone game lets its player use the cheat commands.
	virtual bool AllowCheats(APlayerController*) { return true; }

	UPROPERTY(EditAnywhere)
	TSubclassOf<APawn> DefaultPawnClass;
	UPROPERTY(EditAnywhere)
	TSubclassOf<APlayerController> PlayerControllerClass;

private:
	bool bMatchStarted = false;
};
