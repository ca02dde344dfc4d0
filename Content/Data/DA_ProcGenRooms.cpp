#include "Floors/ProcGenRoomsDataAsset.h"

namespace
{
FProcGenRoomDataDefinition Room(const TCHAR* Name, float CompletionValue, bool bDecorator = false)
{
	return FProcGenRoomDataDefinition{FString(TEXT("/Game/Levels/Rooms/")) + Name, CompletionValue, bDecorator};
}

// The plain corridor first, as the fallback; "corridor" again in other letters counts as the same room, so it
// never follows the corridor.
const TAssetRegistration<UProcGenRoomsDataAsset>
    ProcGenRooms(TEXT("/Game/Data/DA_ProcGenRooms.DA_ProcGenRooms"),
                 [](UProcGenRoomsDataAsset& Asset)
                 {
	                 Asset.Rooms = {
	                     Room(TEXT("Corridor"), 1.0f),        Room(TEXT("PillarHall"), 0.5f, true),
	                     Room(TEXT("Crossing"), 0.5f, true),  Room(TEXT("corridor"), 1.0f),
	                     Room(TEXT("PressurePlate"), 1.5f),   Room(TEXT("KillAll"), 2.0f),
	                     Room(TEXT("TimerBeaten"), 2.0f),     Room(TEXT("NeedleInTheHaystack"), 2.0f),
	                     Room(TEXT("ShootTheTargets"), 2.0f), Room(TEXT("ShootTheTargetsEnemies"), 2.0f),
	                 };
	                 Asset.ElevatorRooms = {Room(TEXT("Elevator"), 0.0f)};
                 });
} // namespace
