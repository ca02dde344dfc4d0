#pragma once

#include "CoreTypes.h"

// The process's command line, as the engine was started with it; switches are read from it with FParse.
struct FCommandLine
{
	static void Set(const TCHAR* NewCommandLine);
	static void Append(const TCHAR* Extra);
	static const TCHAR* Get();
};
