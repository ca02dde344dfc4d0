/*
 * Builds the small test levels and runs the engine on them. Each level is registered under a path
 * by a namespace-scope object, and StartFloor and RoomDefinition put the same folder in front of
 * the short names that tests pass. StartFloor hands the rooms list to the game mode through the
 * static NextRoomsAsset, and the remaining helpers find the manager, rooms and doors in the
 * running world and step or cross them.
 */
#include "ProcGenManagerTestWorld.h"

#include "Engine/Level.h"
#include "Floors/BP_ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Floors/ProcGenStarterRoom.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/PlayerStart.h"
#include "KRAGame.h"
#include "Levels/RoomLevelBuilder.h"

IMPLEMENT_CLASS(AInstantProcGenDoor, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AProcGenTestGameMode, "/Script/KRAGameTests")

namespace
{
using namespace RoomLevels;

AProcGenDoor* AddTestDoor(FLevelBuilder& Builder, AProcGenRoom& Room, UClass* DoorClass, const FVector2D& Location,
                          float Yaw, EProcGenDoorUseCase UseCase = EProcGenDoorUseCase::EnterOrExit)
{
	AProcGenDoor* Door = Builder.Place<AProcGenDoor>(
	    DoorClass, FTransform(FRotator(0.0f, Yaw, 0.0f), FVector(Location.X, Location.Y, DoorCentreHeight)));
	Door->SetUseCase(UseCase);
	Door->AttachToActor(&Room, FAttachmentTransformRules::KeepWorldTransform);
	return Door;
}

void AddHall(FLevelBuilder& Builder, UClass* DoorClass)
{
	AProcGenRoom* Room = Builder.Place<AProcGenRoom>();
	AddTestDoor(Builder, *Room, DoorClass, FVector2D(0.0f, 0.0f), 0.0f);
	// The two doors look at each other across the hall, 600 apart, so either can become the
	// entrance and the other the exit.
	AddTestDoor(Builder, *Room, DoorClass, FVector2D(600.0f, 0.0f), 180.0f);
	// Centred at 300 with a half size of 300, the block reaches from door to door, and its top
	// lies at z 0.
	AddBlock(Builder, FVector(300.0f, 0.0f, -10.0f), FVector(300.0f, 200.0f, 10.0f));
}

void AddStarterFloor(FLevelBuilder& Builder, int32 NumExits)
{
	AProcGenRoom* Room = Builder.Place<AProcGenStarterRoom>();
	AddTestDoor(Builder, *Room, AInstantProcGenDoor::StaticClass(), FVector2D(0.0f, 500.0f), -90.0f);
	if (NumExits > 1)
	{
		AddTestDoor(Builder, *Room, AInstantProcGenDoor::StaticClass(), FVector2D(500.0f, 0.0f), 180.0f);
	}
	// StarterExit(0) and StarterExit(1) take the first entries of Doors for the exits, so the
	// EnterOnly door is added after them.
	AddTestDoor(Builder, *Room, AInstantProcGenDoor::StaticClass(), FVector2D(0.0f, -500.0f), 90.0f,
	            EProcGenDoorUseCase::EnterOnly);
	AddBlock(Builder, FVector(0.0f, 0.0f, -10.0f), FVector(500.0f, 500.0f, 10.0f));
	Builder.Place<APlayerStart>(FTransform(FVector(0.0f, 0.0f, 100.0f)));
}

const FLevelRegistration OneExitFloor(TEXT("/Game/Tests/Floors/OneExitFloor"),
                                      [](FLevelBuilder& Builder) { AddStarterFloor(Builder, 1); });
const FLevelRegistration TwoExitFloor(TEXT("/Game/Tests/Floors/TwoExitFloor"),
                                      [](FLevelBuilder& Builder) { AddStarterFloor(Builder, 2); });
const FLevelRegistration Hall(TEXT("/Game/Tests/Floors/Hall"),
                              [](FLevelBuilder& Builder) { AddHall(Builder, ABP_ProcGenDoor::StaticClass()); });
const FLevelRegistration InstantHall(TEXT("/Game/Tests/Floors/InstantHall"), [](FLevelBuilder& Builder)
                                     { AddHall(Builder, AInstantProcGenDoor::StaticClass()); });
const FLevelRegistration Bare(TEXT("/Game/Tests/Floors/Bare"), [](FLevelBuilder& Builder)
                              { AddBlock(Builder, FVector(0.0f, 0.0f, -10.0f), FVector(300.0f, 200.0f, 10.0f)); });
const FLevelRegistration NoEntrance(TEXT("/Game/Tests/Floors/NoEntrance"),
                                    [](FLevelBuilder& Builder)
                                    {
	                                    AProcGenRoom* Room = Builder.Place<AProcGenRoom>();
	                                    AddTestDoor(Builder, *Room, AProcGenDoor::StaticClass(), FVector2D(0.0f, 0.0f),
	                                                0.0f, EProcGenDoorUseCase::ExitOnly);
                                    });
} // namespace

AProcGenTestGameMode::AProcGenTestGameMode()
{
	// The list is read once, here, so NextRoomsAsset has to be set before the engine creates the
	// game mode.
	GetProcGenManager()->SetRoomsDataAsset(NextRoomsAsset);
}

void FProcGenManagerTestWorld::TearDown()
{
	FGameEngineFixture::TearDown();
	Engine = nullptr;
	// The static outlives the fixture; left set, it would hand this test's list to the next game
	// mode created.
	AProcGenTestGameMode::NextRoomsAsset = nullptr;
}

FProcGenRoomDataDefinition FProcGenManagerTestWorld::RoomDefinition(const TCHAR* Level, float CompletionValue,
                                                                    bool bDecorator)
{
	return FProcGenRoomDataDefinition{FString(TEXT("/Game/Tests/Floors/")) + Level, CompletionValue, bDecorator};
}

void FProcGenManagerTestWorld::StartFloor(const TCHAR* Map, const TArray<FProcGenRoomDataDefinition>& Rooms, int32 Seed,
                                          const TArray<FProcGenRoomDataDefinition>& ElevatorRooms)
{
	RoomsAsset = NewObject<UProcGenRoomsDataAsset>();
	RoomsAsset->Rooms = Rooms;
	RoomsAsset->ElevatorRooms = ElevatorRooms;
	AProcGenTestGameMode::NextRoomsAsset = RoomsAsset;
	// The stream is seeded before the engine starts because the starter room's exits already ask
	// for rooms during StartEngine, and a later seed would miss those picks.
	URandomUtils::GetNamedStream(KRAGame::ProcGenStreamName).Initialize(Seed);
	ASSERT_TRUE(StartEngine(UKRAGGameInstance::StaticClass(), AProcGenTestGameMode::StaticClass(),
	                        FString(TEXT("/Game/Tests/Floors/")) + Map));
}

UProcGenManagerComponent* FProcGenManagerTestWorld::Manager() const
{
	return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetProcGenManager();
}

AProcGenRoom* FProcGenManagerTestWorld::StarterRoom() const
{
	// Only the persistent level is searched, so a room streamed in later is not taken for the
	// starter room.
	for (AActor* Actor : GetWorld()->GetPersistentLevel()->GetActors())
	{
		if (AProcGenRoom* Room = Cast<AProcGenRoom>(Actor))
		{
			return Room;
		}
	}
	return nullptr;
}

AProcGenDoor* FProcGenManagerTestWorld::StarterExit(int32 Index) const
{
	return StarterRoom()->Doors[Index].Get();
}

void FProcGenManagerTestWorld::RunUntilPlaced(int32 Limit)
{
	// The list is checked before each frame, so nothing pending means no frame at all. Reaching
	// Limit ends the loop without a failure, so a test has to check the outcome itself.
	for (int32 Frame = 0; Frame < Limit && !Manager()->PendingRoomLoads.IsEmpty(); ++Frame)
	{
		RunFrames(1);
	}
}

AProcGenRoom* FProcGenManagerTestWorld::RoomOf(const ULevelStreaming* Streaming)
{
	// A level still loading and a loaded one without a room both give null.
	const ULevel* Level = Streaming ? Streaming->GetLoadedLevel() : nullptr;
	if (!Level)
	{
		return nullptr;
	}
	for (AActor* Actor : Level->GetActors())
	{
		if (AProcGenRoom* Room = Cast<AProcGenRoom>(Actor))
		{
			return Room;
		}
	}
	return nullptr;
}

void FProcGenManagerTestWorld::Cross(AProcGenDoor* Entrance)
{
	// Sealing first starts the closing, and a door that closes at once reports its end before the
	// broadcast below.
	Entrance->SetIsOpen(EProcGenDoorState::Sealed);
	Entrance->OnDoorPassed.Broadcast(Entrance);
}
