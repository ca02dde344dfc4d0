#pragma once

#include "CoreGlobals.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

// A world built the way the engine builds one, begun and stepped at the fixed frame step, and torn down with
// everything in it when this goes.
class FTestWorld
{
public:
	static constexpr float FrameStep = 1.0f / 60.0f;

	explicit FTestWorld(const TCHAR* PackageName)
	    : GameInstance(NewObject<UGameInstance>()), World(UWorld::CreateWorld(GameInstance, PackageName))
	{
		GameInstance->SetWorld(World);
		World->InitializeActorsForPlay();
		World->BeginPlay();
	}
	~FTestWorld()
	{
		World->TearDown(EEndPlayReason::Quit);
		GameInstance->SetWorld(nullptr);
		GameInstance->MarkPendingKill();
		CollectGarbage();
	}
	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	void StepFrames(int32 Count, float DeltaSeconds = FrameStep)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			++GFrameCounter;
			World->Tick(DeltaSeconds);
		}
	}

	UGameInstance* const GameInstance;
	UWorld* const World;
};
