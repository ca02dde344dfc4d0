/*
 * Registers two describers that turn game state into text: one takes a world and gives its floor
 * number, the other takes a level and gives its room's placement. Both return an empty string when
 * they find nothing to describe.
 */
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Engine/WorldDescription.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGameGameModeBase.h"

namespace
{
// The program reports the floor each level load plays.
const FWorldDescriberRegistration FloorDescriber(
    [](const UWorld& World) -> FString
    {
	    const AKRAGameGameModeBase* GameMode = World.GetAuthGameMode<AKRAGameGameModeBase>();
	    // A world without this game mode, such as one running another mode, gives no text.
	    return GameMode ? FString::Printf("floor %d", GameMode->GetDifficultyManager()->GetCurrentFloor()) : FString();
    });

// A streamed room is reported where it was placed and by the room whose exit it joined.
FString DescribeRoom(const AProcGenRoom& Room)
{
	const FVector Location = Room.GetActorLocation();
	FString Joined;
	for (const TWeakObjectPtr<AProcGenDoor>& Door : Room.Doors)
	{
		// The door, its partner and the partner's room are weak pointers, each checked before use,
		// so an unpaired door is skipped.
		const AProcGenDoor* Partner = Door.IsValid() ? Door->PairedDoor.Get() : nullptr;
		if (const AProcGenRoom* Behind = Partner ? Partner->Room.Get() : nullptr)
		{
			// Each match overwrites the last, so with several paired doors the final one in Doors
			// is named.
			Joined = FString::Printf(", joined to a door of %s", *Behind->GetName());
		}
	}
	return FString::Printf("room %s at (%.0f, %.0f, %.0f) facing %.0f%s", *Room.GetName(), Location.X, Location.Y,
	                       Location.Z, Room.GetActorRotation().Yaw, *Joined);
}

const FWorldDescriberRegistration RoomDescriber(FWorldDescription::FLevelDescriber(
    [](const ULevel& Level) -> FString
    {
	    for (AActor* Actor : Level.GetActors())
	    {
		    if (const AProcGenRoom* Room = Cast<AProcGenRoom>(Actor))
		    {
			    return DescribeRoom(*Room);
		    }
	    }
	    return FString();
    }));
} // namespace
