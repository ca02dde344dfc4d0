/*
 * Passes the arguments after the program name to the engine loop and returns Run's code, or 1 when
 * PreInit fails; Exit is called either way.
 */
#include "EngineLoop.h"

int main(int ArgumentCount, char** Arguments)
{
	TArray<FString> CommandLine;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		CommandLine.Add(FString(Arguments[Index]));
	}
	FEngineLoop EngineLoop;
	const bool bStarted = EngineLoop.PreInit(CommandLine);
	const int32 ExitCode = bStarted ? EngineLoop.Run() : 1;
	EngineLoop.Exit();
	return ExitCode;
}
