#pragma once

#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "NavMeshBoundsVolume.h"
#include "NavigationSystem.h"
#include "Support/TestWorld.h"

// A solid box of level geometry.
class ANavTestBlock : public AActor
{
	DECLARE_CLASS_BODY(ANavTestBlock, AActor)

public:
	explicit ANavTestBlock(const FObjectInitializer& Initializer);

	UBoxComponent* Box = nullptr;
};

// A walled room of 20 by 20 m with its floor top at Z 0 and a pillar of 4 by 4 m in its middle, taller than the
// navigation bounds reach. The bounds cover the room from just below the floor to 2.5 m above it.
class FNavigationTestRoom
{
public:
	static constexpr float HalfSize = 1000.0f;
	static constexpr float PillarHalfSize = 200.0f;

	FNavigationTestRoom();

	UWorld* GetWorld() const { return TestWorld.World; }
	UNavigationSystemV1* GetNavSys() const { return UNavigationSystemV1::GetCurrent(TestWorld.World); }
	ANavTestBlock* AddBlock(const FVector& Center, const FVector& Extent) const;
	ANavMeshBoundsVolume* AddBounds(const FVector& Center, const FVector& Extent, bool bUpdateNow = true) const;
	// The room's floor and walls, centred on Offset.
	void AddRoomGeometry(const FVector& Offset) const;
	void StepFrames(int32 Count) { TestWorld.StepFrames(Count); }

	FTestWorld TestWorld{TEXT("/Game/Tests/NavigationRoom")};
	ANavTestBlock* Pillar = nullptr;
	ANavMeshBoundsVolume* Bounds = nullptr;
};
