#pragma once

#include "Containers/Array.h"
#include "Containers/String.h"

// The process's command line: the arguments the engine was started with, each kept as the program received it, so
// that a quote in one argument cannot run on into the next.
struct FCommandLine
{
	static void Set(const TArray<FString>& Arguments);
	static const TArray<FString>& GetArguments();
	// The arguments joined by spaces, for reports.
	static const TCHAR* Get();

	// The rest of the first argument "-Name=..." (or "Name=..."), exactly as received. The name matches
	// case-insensitively and may be given with its '-' or '=' ("Seed", "-Seed", "Seed=").
	static bool Value(const TCHAR* Name, FString& OutValue);
};
