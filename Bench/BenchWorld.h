#pragma once

#include "Components/BoxComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Props/BP_Wall.h"
#include "UObject/UObjectGlobals.h"

// A begun-play world of the bench's own, torn down and collected when the bench is done with it.
class FBenchWorld
{
public:
	explicit FBenchWorld(const FString& PackageName)
	{
		GameInstance = NewObject<UGameInstance>();
		World = UWorld::CreateWorld(GameInstance, PackageName);
		GameInstance->SetWorld(World);
		World->InitializeActorsForPlay();
		World->BeginPlay();
	}
	~FBenchWorld()
	{
		World->TearDown(EEndPlayReason::Quit);
		GameInstance->SetWorld(nullptr);
		GameInstance->MarkPendingKill();
		CollectGarbage();
	}
	FBenchWorld(const FBenchWorld&) = delete;
	FBenchWorld& operator=(const FBenchWorld&) = delete;

	// A wall block of this extent: the floors, walls, pillars and crates of a test level.
	void AddBlock(const FVector& Center, const FVector& Extent) const
	{
		World->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(), Center)->GetWall()->SetBoxExtent(Extent);
	}

	// A square floor round the origin, HalfSize to each side, walled in 4 m high.
	void AddWalledRoom(float HalfSize) const
	{
		AddBlock(FVector(0, 0, -50), FVector(HalfSize, HalfSize, 50));
		AddBlock(FVector(HalfSize, 0, 200), FVector(25, HalfSize, 200));
		AddBlock(FVector(-HalfSize, 0, 200), FVector(25, HalfSize, 200));
		AddBlock(FVector(0, HalfSize, 200), FVector(HalfSize, 25, 200));
		AddBlock(FVector(0, -HalfSize, 200), FVector(HalfSize, 25, 200));
	}

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};
