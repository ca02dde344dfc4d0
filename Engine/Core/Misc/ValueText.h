#pragma once

#include "Containers/String.h"

// Single values to and from text, for configuration, the console and the command line. Reading is strict: the
// whole text (surrounding whitespace aside) must be the value, and anything else is refused with OutValue untouched.
struct FValueText
{
	static bool TryParseInt32(const FString& Text, int32& OutValue);
	static bool TryParseUInt32(const FString& Text, uint32& OutValue);
	static bool TryParseUInt64(const FString& Text, uint64& OutValue);
	// Finite numbers only.
	static bool TryParseFloat(const FString& Text, float& OutValue);
	// true/false, yes/no, on/off in any case, or an integer (non-zero is true).
	static bool TryParseBool(const FString& Text, bool& OutValue);

	// The shortest text that reads back as the same float.
	static FString FromFloat(float Value);
	static FString FromBool(bool Value) { return Value ? TEXT("True") : TEXT("False"); }
};
