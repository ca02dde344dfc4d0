#pragma once

#include "Blueprint/UserWidget.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class AKRAGCharacterBase;
class AKRAGPlayerController;
class UDifficultyDataAsset;

// Where a log of floor events goes: each door and room of a test world writes "<name>.<event>" into it.
using FFloorEventLog = TArray<FString>;

// A door that notes its content events and lets a test finish its opening and closing.
class AFloorTestDoor : public AProcGenDoor
{
	DECLARE_CLASS_BODY(AFloorTestDoor, AProcGenDoor)

public:
	AFloorTestDoor();

	using AProcGenDoor::OnClosedComplete;
	using AProcGenDoor::OnOpenedComplete;
	USoundBase* GetOpenSound() const { return OpenSound.Get(); }
	USoundBase* GetCloseSound() const { return CloseSound.Get(); }

	FFloorEventLog* Log = nullptr;

protected:
	void BP_OnOpened() override;
	void BP_OnClosed() override;
};

class UFloorTestResultScreen : public UUserWidget
{
	DECLARE_CLASS_BODY(UFloorTestResultScreen, UUserWidget)
};

class AFloorTestGameMode : public AKRAGameGameModeBase
{
	DECLARE_CLASS_BODY(AFloorTestGameMode, AKRAGameGameModeBase)
};

// Where a door of a test room stands and which way it faces (its forward axis points into its room).
struct FFloorTestDoorSpec
{
	FVector Location = FVector::ZeroVector;
	float Yaw = 0.0f;
	EProcGenDoorUseCase UseCase = EProcGenDoorUseCase::EnterOrExit;
};

// A world with rooms and doors laid out by hand, a player character to walk through them and, when a test asks,
// a player controller and a game mode with difficulty data. Every door and room event goes into Log.
class FFloorTestWorld : public ::testing::Test
{
protected:
	FFloorTestWorld();
	~FFloorTestWorld() override;

	// The room begins play with its doors already attached, as in a room level.
	template <typename T = AProcGenRoom>
	T* SpawnRoom(const TCHAR* Name, const TArray<FFloorTestDoorSpec>& DoorSpecs,
	             const TArray<EProcGenRoomObjective>& Objectives = {})
	{
		return Cast<T>(SpawnRoom(T::StaticClass(), Name, DoorSpecs, Objectives));
	}
	AProcGenRoom* SpawnRoom(UClass* Class, const TCHAR* Name, const TArray<FFloorTestDoorSpec>& DoorSpecs,
	                        const TArray<EProcGenRoomObjective>& Objectives);
	AFloorTestDoor* SpawnDoor(const TCHAR* Name, const FFloorTestDoorSpec& Spec);
	static AFloorTestDoor* DoorOf(const AProcGenRoom* Room, int32 Index);
	void LogDoorEvents(AProcGenDoor* Door);
	void LogRoomEvents(AProcGenRoom* Room);

	AKRAGCharacterBase* SpawnPlayer(const FVector& Location);
	// Puts the player at each X in turn along the doorway's axis, overlaps settling after each step.
	void WalkPlayer(const TArray<float>& Xs);
	AKRAGPlayerController* SpawnController();
	// A game mode whose difficulty data lets room objectives be drawn up to AllowedIndex on every floor.
	AFloorTestGameMode* SpawnGameMode(int32 AllowedIndex);

	int32 CountPlays(const USoundBase* Sound) const;
	int32 CountScreens() const;
	std::string LogText() const;

	FTestWorld TestWorld{TEXT("/Game/Tests/FloorTest")};
	UWorld* const World = TestWorld.World;
	FFloorEventLog Log;
	AKRAGCharacterBase* Player = nullptr;
};
