#pragma once

#include "CoreMinimal.h"

class UGameEngine;
class ULevel;
class UWorld;

// Boots the engine from the command line and the project configuration and runs the headless main loop.
class FEngineLoop
{
public:
	// Reads the switches from the program's arguments, starts the modules and the engine, and loads the first map;
	// false when it cannot.
	bool PreInit(const TArray<FString>& Arguments);
	// Runs frames at the fixed step until the engine is asked to quit or the time limit is reached.
	int32 Run();
	void Exit();

	// How many fixed steps MaxSeconds of game time takes, rounded to the nearest and at least one; 0, for no limit,
	// when MaxSeconds is not positive. A limit past what the frame counter holds is its largest value.
	static uint64 GetFrameLimit(float MaxSeconds, float FixedDeltaSeconds);

private:
	// The project's action and axis mappings; false when the file cannot be read.
	bool LoadInputConfig() const;
	void ReportRegistrations() const;
	void ReportLevelLoad(UWorld* World) const;
	void ReportLevelShown(ULevel* Level, UWorld* World) const;
	void RunStartupCommands(const FString& Commands) const;

	UGameEngine* Engine = nullptr;
	float FixedDeltaSeconds = 1.0f / 60.0f;
	float MaxSeconds = 0.0f;
	uint64 FramesRun = 0;
};
