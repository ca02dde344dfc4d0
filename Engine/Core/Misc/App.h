#pragma once

#include "CoreTypes.h"

// Names the project; the engine reads it once it starts.
struct FApp
{
	static const TCHAR* GetProjectName();
	static void SetProjectName(const TCHAR* ProjectName);
};
