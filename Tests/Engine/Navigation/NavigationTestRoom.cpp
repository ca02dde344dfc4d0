/*
 * Builds the room for the navigation tests out of blocking boxes and a bounds volume. The
 * constructor places the floor and walls, then the pillar, and the bounds last, because adding
 * bounds updates the mesh at once by default and the geometry has to be there by then.
 */
#include "NavigationTestRoom.h"

#include "Collision/CollisionProfile.h"

IMPLEMENT_CLASS(ANavTestBlock, "/Script/NavigationTests")

ANavTestBlock::ANavTestBlock(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

FNavigationTestRoom::FNavigationTestRoom()
{
	AddRoomGeometry(FVector::ZeroVector);
	Pillar = AddBlock(FVector(0.0f, 0.0f, 300.0f), FVector(PillarHalfSize, PillarHalfSize, 300.0f));
	// The extra 100 takes the bounds to 1100, past the walls' outer faces at 1025.
	Bounds = AddBounds(FVector(0.0f, 0.0f, 100.0f), FVector(HalfSize + 100.0f, HalfSize + 100.0f, 150.0f));
}

ANavTestBlock* FNavigationTestRoom::AddBlock(const FVector& Center, const FVector& Extent) const
{
	ANavTestBlock* Block = GetWorld()->SpawnActor<ANavTestBlock>(ANavTestBlock::StaticClass(), Center);
	Block->Box->SetBoxExtent(Extent);
	return Block;
}

ANavMeshBoundsVolume* FNavigationTestRoom::AddBounds(const FVector& Center, const FVector& Extent,
                                                     bool bUpdateNow) const
{
	ANavMeshBoundsVolume* Volume =
	    GetWorld()->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), Center);
	Volume->GetBrushComponent()->SetBoxExtent(Extent);
	// Must follow SetBoxExtent, or the update would see the volume at its old size. Without it the
	// volume waits for the next tick.
	if (bUpdateNow)
	{
		GetNavSys()->OnNavigationBoundsUpdated(Volume);
	}
	return Volume;
}

void FNavigationTestRoom::AddRoomGeometry(const FVector& Offset) const
{
	constexpr float WallHalfThickness = 25.0f;
	constexpr float WallHalfHeight = 150.0f;
	// The centre is as far down as the box is half high, which puts the floor's top at the
	// offset's height.
	AddBlock(Offset + FVector(0.0f, 0.0f, -50.0f), FVector(HalfSize, HalfSize, 50.0f));
	// Walls are centred on the room's edge, so their inner faces are at 975. They rise from 0 to
	// 300, above the bounds' top at 250.
	AddBlock(Offset + FVector(HalfSize, 0.0f, WallHalfHeight), FVector(WallHalfThickness, HalfSize, WallHalfHeight));
	AddBlock(Offset + FVector(-HalfSize, 0.0f, WallHalfHeight), FVector(WallHalfThickness, HalfSize, WallHalfHeight));
	AddBlock(Offset + FVector(0.0f, HalfSize, WallHalfHeight), FVector(HalfSize, WallHalfThickness, WallHalfHeight));
	AddBlock(Offset + FVector(0.0f, -HalfSize, WallHalfHeight), FVector(HalfSize, WallHalfThickness, WallHalfHeight));
}
