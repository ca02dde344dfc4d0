#pragma once

#include "CoreMinimal.h"

class UGameEngine;
class UWorld;

// Boots the engine from the command line and the project configuration and runs the headless main loop.
class FEngineLoop
{
public:
	// Reads the switches, starts the modules and the engine, and loads the first map; false when it cannot.
	bool PreInit(const FString& CommandLine);
	// Runs frames at the fixed step until the engine is asked to quit or the time limit is reached.
	int32 Run();
	void Exit();

private:
	// The project's action and axis mappings; false when the file cannot be read.
	bool LoadInputConfig() const;
	void ReportRegistrations() const;
	void ReportLevelLoad(UWorld* World) const;
	void RunStartupCommands(const FString& Commands) const;

	UGameEngine* Engine = nullptr;
	float FixedDeltaSeconds = 1.0f / 60.0f;
	float MaxSeconds = 0.0f;
	uint64 FramesRun = 0;
};
