#pragma once

#include "CoreMinimal.h"

enum ETickingGroup : uint8
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX
};

enum ELevelTick : uint8
{
	LEVELTICK_TimeOnly,
	LEVELTICK_ViewportsOnly,
	LEVELTICK_All,
	LEVELTICK_PauseTick
};

// How and when one actor or component ticks.
struct FTickFunction
{
	ETickingGroup TickGroup = TG_PrePhysics;
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	// Seconds between ticks; 0 or less ticks every frame.
	float TickInterval = 0.0f;

	bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }
	void SetTickFunctionEnable(bool bEnabled) { bTickEnabled = bEnabled; }
	// Called when the owner begins play: a tick function starts as it was set up.
	void Start()
	{
		bTickEnabled = bStartWithTickEnabled;
		TimeSinceLastTick = 0.0f;
		bHasTicked = false;
	}
	// Accounts for one frame's time; true with the delta to pass when the interval has run out.
	bool ConsumeFrame(float DeltaSeconds, float& OutTickDelta)
	{
		TimeSinceLastTick += DeltaSeconds;
		if (bHasTicked && TickInterval > 0.0f && TimeSinceLastTick < TickInterval)
		{
			return false;
		}
		OutTickDelta = TimeSinceLastTick;
		TimeSinceLastTick = 0.0f;
		bHasTicked = true;
		return true;
	}

private:
	bool bTickEnabled = false;
	bool bHasTicked = false;
	float TimeSinceLastTick = 0.0f;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
	// Movement ticks before the actor it moves, so the actor sees this frame's position.
	bool bTickBeforeOwner = false;
};
