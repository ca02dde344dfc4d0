#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"
#include "Enemies/ActorSpawner.h"
#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Floors/BP_ProcGenElevatorRoom.h"
#include "Floors/BP_ProcGenRoom.h"
#include "Floors/ProcGenDoorOpener.h"
#include "Levels/RoomLevelBuilder.h"
#include "NavMeshBoundsVolume.h"

using namespace RoomLevels;

namespace
{
constexpr float CorridorLength = 800.0f;
constexpr float CorridorHalfWidth = 200.0f;
constexpr float KillAllHallLength = 1600.0f;
constexpr float KillAllHallHalfWidth = 500.0f;

// A room's shell with navigation bounds from below its floor slab up to its walls' height, for the enemies it may
// hold.
void AddRoom(FLevelBuilder& Builder, const AProcGenRoom& Room, const FVector2D& Min, const FVector2D& Max)
{
	AddRoomShell(Builder, Room, Min, Max);
	const FVector2D Centre = (Min + Max) * 0.5f;
	const FVector2D HalfSize = (Max - Min) * 0.5f;
	constexpr float BelowFloor = 100.0f;
	const float HalfHeight = (WallHeight + BelowFloor) * 0.5f;
	ANavMeshBoundsVolume* Bounds =
	    Builder.Place<ANavMeshBoundsVolume>(FTransform(FVector(Centre.X, Centre.Y, HalfHeight - BelowFloor)));
	Bounds->GetBrushComponent()->SetBoxExtent(FVector(HalfSize.X, HalfSize.Y, HalfHeight), false);
}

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
	AddRoom(Builder, *Room, FVector2D(0.0f, -CorridorHalfWidth), FVector2D(CorridorLength, CorridorHalfWidth));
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
const FLevelRegistration PillarHall(TEXT("/Game/Levels/Rooms/PillarHall"),
                                    [](FLevelBuilder& Builder)
                                    {
	                                    AProcGenRoom* Room = PlaceRoom(Builder);
	                                    AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f);
	                                    AddDoor(Builder, *Room, FVector2D(600.0f, 0.0f), 180.0f);
	                                    AddRoom(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
	                                    AddBlock(Builder, FVector(300.0f, 150.0f, 150.0f),
	                                             FVector(40.0f, 40.0f, 150.0f));
                                    });

const FLevelRegistration
    Crossing(TEXT("/Game/Levels/Rooms/Crossing"),
             [](FLevelBuilder& Builder)
             {
	             AProcGenRoom* Room = PlaceRoom(Builder);
	             AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f, EProcGenDoorUseCase::EnterOnly);
	             AddDoor(Builder, *Room, FVector2D(300.0f, 300.0f), -90.0f, EProcGenDoorUseCase::ExitOnly);
	             AddDoor(Builder, *Room, FVector2D(300.0f, -300.0f), 90.0f, EProcGenDoorUseCase::ExitOnly);
	             AddRoom(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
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

// A spawner of the kill-all room: a box on the floor of the room, attached to it, that buys the floor's kinds. The
// runner, which falls to one round, comes cheapest and the large turret dearest, so the first floor buys one or two
// small enemies a spawner and the large turret comes once the budget has grown. The tank is left out: it has no
// health, so it could never be killed and the room would stay shut.
AActorSpawner* AddKillAllSpawner(FLevelBuilder& Builder, AProcGenRoom& Room, const FVector& Center,
                                 const FVector2D& HalfSize)
{
	AActorSpawner* Spawner = Builder.Place<AActorSpawner>(FTransform(Center));
	Spawner->BoxComponent->SetBoxExtent(FVector(HalfSize.X, HalfSize.Y, 50.0f), false);
	// The box need only find the player standing in it; the enemies' ground traces would take it for the floor and
	// tip them over.
	Spawner->BoxComponent->SetCollisionProfileName(UCollisionProfile::OverlapOnlyPawn_ProfileName);
	Spawner->CompatibleObjectives = {EProcGenRoomObjective::KillAll};
	Spawner->RandomActors = {
	    FActorSpawnInfo{ABP_SpeedEnemy::StaticClass(), 3}, FActorSpawnInfo{ABP_MeleeEnemy::StaticClass(), 4},
	    FActorSpawnInfo{ABP_RangedEnemy::StaticClass(), 5}, FActorSpawnInfo{ABP_LargeEnemy::StaticClass(), 10}};
	Spawner->MinRandomActors = 1;
	Spawner->MaxRandomActors = 3;
	Spawner->AttachToActor(&Room, FAttachmentTransformRules::KeepWorldTransform);
	return Spawner;
}

// A hall whose doors close on the player until every enemy is dead. The near half fills from any door but the far
// one, with a drill as the guard that always comes; the far half fills from every door and, at random angles, sends
// fresh enemies for four fifths of what those killed cost. Less comes back than was spent, so the stream thins out
// and the hall can be cleared one kill at a time.
const FLevelRegistration
    KillAll(TEXT("/Game/Levels/Rooms/KillAll"),
            [](FLevelBuilder& Builder)
            {
	            AProcGenRoom* Room = PlaceRoom(Builder, {EProcGenRoomObjective::KillAll});
	            AddDoor(Builder, *Room, FVector2D(0.0f, 0.0f), 0.0f);
	            AProcGenDoor* FarDoor = AddDoor(Builder, *Room, FVector2D(KillAllHallLength, 0.0f), 180.0f);
	            AddRoom(Builder, *Room, FVector2D(0.0f, -KillAllHallHalfWidth),
	                    FVector2D(KillAllHallLength, KillAllHallHalfWidth));
	            // The boxes keep clear of the doors, so that a player who has just come in does not stand in one.
	            const FVector2D HalfOfHall(250.0f, KillAllHallHalfWidth - 100.0f);
	            AActorSpawner* Near = AddKillAllSpawner(
	                Builder, *Room, FVector(KillAllHallLength * 0.5f - HalfOfHall.X, 0.0f, 100.0f), HalfOfHall);
	            Near->ExcludedDoors = {FarDoor};
	            Near->BaseActors = {ABP_MeleeEnemy::StaticClass()};
	            AActorSpawner* Far = AddKillAllSpawner(
	                Builder, *Room, FVector(KillAllHallLength * 0.5f + HalfOfHall.X, 0.0f, 100.0f), HalfOfHall);
	            Far->bContinuous = true;
	            Far->RespawnPointMultiplier = 0.8f;
	            Far->bRandomlyRotate = true;
            });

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
	                                  AddRoom(Builder, *Room, FVector2D(0.0f, -300.0f), FVector2D(600.0f, 300.0f));
                                  });
} // namespace
