/*
 * Builds rooms out of box blocks and doors. Doors must be added before the shell, because the
 * shell reads the doors attached to the room to decide where its walls break. Each wall is then
 * laid as a row of segments between those gaps.
 */
#include "Levels/RoomLevelBuilder.h"

#include "Components/BoxComponent.h"
#include "Floors/BP_ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Props/BP_Wall.h"

#include <algorithm>

namespace RoomLevels
{
ABP_Wall* AddBlock(FLevelBuilder& Builder, const FVector& Center, const FVector& Extent)
{
	ABP_Wall* Block = Builder.Place<ABP_Wall>(FTransform(Center));
	// Extent is half the size on each axis, measured from Center.
	Block->GetWall()->SetBoxExtent(Extent, false);
	return Block;
}

AProcGenDoor* AddDoor(FLevelBuilder& Builder, AProcGenRoom& Room, const FVector2D& Location, float Yaw,
                      EProcGenDoorUseCase UseCase)
{
	AProcGenDoor* Door = Builder.Place<AProcGenDoor>(
	    ABP_ProcGenDoor::StaticClass(),
	    FTransform(FRotator(0.0f, Yaw, 0.0f), FVector(Location.X, Location.Y, DoorCentreHeight)));
	Door->SetUseCase(UseCase);
	// Location is in world space and stays so after attaching; the attachment is also how
	// DoorwaysOf finds the door later.
	Door->AttachToActor(&Room, FAttachmentTransformRules::KeepWorldTransform);
	return Door;
}

namespace
{
// One wall from Start to End along one axis at a fixed other coordinate, with gaps at the doorway positions on it.
void AddWall(FLevelBuilder& Builder, bool bAlongX, float Fixed, float Start, float End, TArray<float> Gaps)
{
	// Segments are laid from Start to End, so the gaps must come in ascending order.
	std::sort(Gaps.begin(), Gaps.end());
	float From = Start;
	const auto AddSegment = [&](float To)
	{
		// A doorway that reaches the wall's start or overlaps the one before it leaves no length
		// to fill.
		if (To - From <= 0.0f)
		{
			return;
		}
		const float Middle = (From + To) * 0.5f;
		const float HalfLength = (To - From) * 0.5f;
		const FVector Center =
		    bAlongX ? FVector(Middle, Fixed, WallHeight * 0.5f) : FVector(Fixed, Middle, WallHeight * 0.5f);
		const FVector Extent = bAlongX ? FVector(HalfLength, WallThickness * 0.5f, WallHeight * 0.5f)
		                               : FVector(WallThickness * 0.5f, HalfLength, WallHeight * 0.5f);
		AddBlock(Builder, Center, Extent);
	};
	// A wall from -500 to 500 with a gap at 0 becomes two segments, -500 to -60 and 60 to 500,
	// each with a half length of 220.
	for (const float Gap : Gaps)
	{
		AddSegment(Gap - DoorwayHalfWidth);
		From = Gap + DoorwayHalfWidth;
	}
	AddSegment(End);
}

TArray<FVector2D> DoorwaysOf(const AProcGenRoom& Room)
{
	TArray<AActor*> Attached;
	Room.GetAttachedActors(Attached);
	TArray<FVector2D> Doorways;
	for (const AActor* Actor : Attached)
	{
		if (Actor->IsA<AProcGenDoor>())
		{
			Doorways.Add(FVector2D(Actor->GetActorLocation()));
		}
	}
	return Doorways;
}
} // namespace

void AddRoomShell(FLevelBuilder& Builder, const AProcGenRoom& Room, const FVector2D& Min, const FVector2D& Max)
{
	const TArray<FVector2D> Doorways = DoorwaysOf(Room);
	const FVector2D Centre = (Min + Max) * 0.5f;
	const FVector2D HalfSize = (Max - Min) * 0.5f;
	// Centred at -10 with a half height of 10, the slab has its top at height 0, where the walls
	// begin.
	AddBlock(Builder, FVector(Centre.X, Centre.Y, -10.0f), FVector(HalfSize.X, HalfSize.Y, 10.0f));
	const auto GapsOn = [&Doorways](bool bAlongX, float Fixed)
	{
		TArray<float> Gaps;
		for (const FVector2D& Doorway : Doorways)
		{
			// A door belongs to a wall when its fixed coordinate matches the wall's; a door off
			// every edge opens no gap.
			if (FMath::IsNearlyEqual(bAlongX ? Doorway.Y : Doorway.X, Fixed))
			{
				Gaps.Add(bAlongX ? Doorway.X : Doorway.Y);
			}
		}
		return Gaps;
	};
	for (const float Y : {Min.Y, Max.Y})
	{
		AddWall(Builder, true, Y, Min.X, Max.X, GapsOn(true, Y));
	}
	for (const float X : {Min.X, Max.X})
	{
		AddWall(Builder, false, X, Min.Y, Max.Y, GapsOn(false, X));
	}
}
} // namespace RoomLevels
