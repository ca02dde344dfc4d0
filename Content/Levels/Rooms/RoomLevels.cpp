#include "Floors/BP_ProcGenElevatorRoom.h"
#include "Floors/BP_ProcGenRoom.h"
#include "Floors/ProcGenDoorOpener.h"
#include "Levels/RoomLevelBuilder.h"

using namespace RoomLevels;

namespace
{
constexpr float CorridorLength = 800.0f;
constexpr float CorridorHalfWidth = 200.0f;

template <typename TRoom = ABP_ProcGenRoom>
TRoom* PlaceRoom(FLevelBuilder& Builder, const TArray<EProcGenRoomObjective>& Objectives = {})
{
	// First in the level, so the room has drawn its objective before its objective actors begin play.
	TRoom* Room = Builder.Place<TRoom>();
	Room->PossibleObjectives = Objectives;
	return Room;
}

// A straight room with a door at either end; either may be the entrance.
AProcGenRoom* AddCorridor(FLevelBuilder& Builder, const TArray<EProcGenRoomObjective>& Objectives = {})
{
	AProcGenRoom* Room = PlaceRoom(Builder, Objectives);
	AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f);
	AddDoor(Builder, *Room, FVector2D(CorridorLength, 0.0f), 180.0f);
	AddRoomShell(Builder, *Room, FVector2D(0.0f, -CorridorHalfWidth), FVector2D(CorridorLength, CorridorHalfWidth));
	return Room;
}

// Registers a corridor whose room asks one objective; the objective actors come with the issues that add them.
struct FObjectiveCorridor
{
	FObjectiveCorridor(const TCHAR* PackagePath, EProcGenRoomObjective Objective)
	    : Registration(PackagePath, [Objective](FLevelBuilder& Builder) { AddCorridor(Builder, {Objective}); })
	{
	}
	FLevelRegistration Registration;
};

const FLevelRegistration Corridor(TEXT("/Game/Levels/Rooms/Corridor"),
                                  [](FLevelBuilder& Builder) { AddCorridor(Builder); });

// Decorators: a short hall with a pillar, and a crossing whose two side doors both lead on.
const FLevelRegistration
    PillarHall(TEXT("/Game/Levels/Rooms/PillarHall"),
               [](FLevelBuilder& Builder)
               {
	               AProcGenRoom* Room = PlaceRoom(Builder);
	               AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f);
	               AddDoor(Builder, *Room, FVector2D(600.0f, 0.0f), 180.0f);
	               AddRoomShell(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
	               AddBlock(Builder, FVector(300.0f, 150.0f, 150.0f), FVector(40.0f, 40.0f, 150.0f));
               });

const FLevelRegistration
    Crossing(TEXT("/Game/Levels/Rooms/Crossing"),
             [](FLevelBuilder& Builder)
             {
	             AProcGenRoom* Room = PlaceRoom(Builder);
	             AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f, EProcGenDoorUseCase::EnterOnly);
	             AddDoor(Builder, *Room, FVector2D(300.0f, 300.0f), -90.0f, EProcGenDoorUseCase::ExitOnly);
	             AddDoor(Builder, *Room, FVector2D(300.0f, -300.0f), 90.0f, EProcGenDoorUseCase::ExitOnly);
	             AddRoomShell(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
             });

// Standing on the plate opens the doors; stepping off closes them again.
const FLevelRegistration PressurePlate(TEXT("/Game/Levels/Rooms/PressurePlate"),
                                       [](FLevelBuilder& Builder)
                                       {
	                                       AProcGenRoom* Room =
	                                           AddCorridor(Builder, {EProcGenRoomObjective::DoorOpenerEntered});
	                                       AProcGenDoorOpener* Plate = Builder.Place<AProcGenDoorOpener>(
	                                           FTransform(FVector(CorridorLength * 0.5f, 0.0f, 50.0f)));
	                                       Plate->bCloseWhenExited = true;
	                                       Plate->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
                                       });

const FObjectiveCorridor KillAll(TEXT("/Game/Levels/Rooms/KillAll"), EProcGenRoomObjective::KillAll);
const FObjectiveCorridor TimerBeaten(TEXT("/Game/Levels/Rooms/TimerBeaten"), EProcGenRoomObjective::TimerBeaten);
const FObjectiveCorridor NeedleInTheHaystack(TEXT("/Game/Levels/Rooms/NeedleInTheHaystack"),
                                             EProcGenRoomObjective::NeedleInTheHaystack);
const FObjectiveCorridor ShootTheTargets(TEXT("/Game/Levels/Rooms/ShootTheTargets"),
                                         EProcGenRoomObjective::ShootTheTargets);
const FObjectiveCorridor ShootTheTargetsEnemies(TEXT("/Game/Levels/Rooms/ShootTheTargetsEnemies"),
                                                EProcGenRoomObjective::ShootTheTargetsEnemies);

// The end of the floor: one way in and none on.
const FLevelRegistration Elevator(TEXT("/Game/Levels/Rooms/Elevator"),
                                  [](FLevelBuilder& Builder)
                                  {
	                                  AProcGenRoom* Room = PlaceRoom<ABP_ProcGenElevatorRoom>(Builder);
	                                  AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f,
	                                          EProcGenDoorUseCase::EnterOnly);
	                                  AddRoomShell(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
                                  });
} // namespace
