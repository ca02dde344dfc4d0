#pragma once

#include "Engine/LevelStreamingDynamic.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Support/GameEngineFixture.h"

class AProcGenRoom;

// A door whose content finishes opening and closing inside the call that started it.
class AInstantProcGenDoor : public AProcGenDoor
{
	DECLARE_CLASS_BODY(AInstantProcGenDoor, AProcGenDoor)

protected:
	void BP_OnOpened() override { OnOpenedComplete(); }
	void BP_OnClosed() override { OnClosedComplete(); }
};

// A game mode whose floor generator takes the rooms list a test gives it.
class AProcGenTestGameMode : public AKRAGameGameModeBase
{
	DECLARE_CLASS_BODY(AProcGenTestGameMode, AKRAGameGameModeBase)

public:
	AProcGenTestGameMode();

	static inline UProcGenRoomsDataAsset* NextRoomsAsset = nullptr;
};

// The engine on a test floor whose starter room has one or two exits, a rooms list of the test's choosing and a
// seeded "ProcGen" stream. Test room levels: "Hall" (a room with two doors), "InstantHall" (the same with doors
// that open and close at once), "Bare" (no room), "NoEntrance" (a room whose only door is ExitOnly).
class FProcGenManagerTestWorld : public FGameEngineFixture
{
protected:
	void TearDown() override;

	static FProcGenRoomDataDefinition RoomDefinition(const TCHAR* Level, float CompletionValue = 1.0f,
	                                                 bool bDecorator = false);
	// Starts the floor map ("OneExitFloor" or "TwoExitFloor") with these rooms.
	void StartFloor(const TCHAR* Map, const TArray<FProcGenRoomDataDefinition>& Rooms, int32 Seed = 7,
	                const TArray<FProcGenRoomDataDefinition>& ElevatorRooms = {});
	UProcGenManagerComponent* Manager() const;
	AProcGenRoom* StarterRoom() const;
	AProcGenDoor* StarterExit(int32 Index) const;
	// Steps frames until nothing is pending, at most Limit.
	void RunUntilPlaced(int32 Limit = 10);
	// The room actor of a streamed level.
	static AProcGenRoom* RoomOf(const ULevelStreaming* Streaming);
	// The player's crossing as the door reports it: sealed behind the player, then passed.
	static void Cross(AProcGenDoor* Entrance);

	UProcGenRoomsDataAsset* RoomsAsset = nullptr;
};
