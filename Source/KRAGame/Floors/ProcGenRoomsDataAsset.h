#pragma once

#include "Engine/DataAsset.h"

// One room a floor can stream in: its level, what entering it adds to the floor total, and whether it only
// decorates the way between rooms.
USTRUCT(BlueprintType)
struct FProcGenRoomDataDefinition
{
	// The long package name of the room's level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString RoomWorldName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RoomCompletionValue = 1.0f;

	// Two decorators never follow each other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bDecorator = false;
};

// The rooms of a floor: Rooms[0] is the fallback when a draw would repeat the previous room or follow a decorator
// with a decorator.
UCLASS(BlueprintType)
class UProcGenRoomsDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UProcGenRoomsDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FProcGenRoomDataDefinition> Rooms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FProcGenRoomDataDefinition> ElevatorRooms;
};
