#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"

// Reads "Key=Value" fields of the math types' text forms, such as "X=1.0 Y=2.0" or "(R=1,G=0.5)".
struct FMathStringParser
{
	// Key includes its '=', matches case-insensitively and only at the start of a field; the value must be finite.
	static bool ParseFloat(const FString& Text, const TCHAR* Key, float& OutValue);
};
