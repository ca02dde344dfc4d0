#pragma once

#include "Engine/LevelRegistry.h"
#include "Floors/ProcGenDoor.h"

class ABP_Wall;
class AProcGenRoom;

// Lays out the floor's rooms from blocks: a room's walls stand on its edges with a doorway wherever a door goes,
// and its doors are attached to it facing inwards.
namespace RoomLevels
{
// Height of a door's centre above the floor: the door's collider reaches from the floor up.
constexpr float DoorCentreHeight = 100.0f;
constexpr float WallHeight = 300.0f;
constexpr float WallThickness = 20.0f;
constexpr float DoorwayHalfWidth = 60.0f;

ABP_Wall* AddBlock(FLevelBuilder& Builder, const FVector& Center, const FVector& Extent);

// A door on the room's edge at Location, facing Yaw (its forward axis points into the room), attached to Room.
AProcGenDoor* AddDoor(FLevelBuilder& Builder, AProcGenRoom& Room, const FVector2D& Location, float Yaw,
                      EProcGenDoorUseCase UseCase = EProcGenDoorUseCase::EnterOrExit);

// A rectangular room from Min to Max (on the floor plane) with its floor slab and four walls, each wall broken by
// a doorway wherever a door already attached to Room stands on it.
void AddRoomShell(FLevelBuilder& Builder, const AProcGenRoom& Room, const FVector2D& Min, const FVector2D& Max);
} // namespace RoomLevels
