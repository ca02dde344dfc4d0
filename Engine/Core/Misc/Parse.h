#pragma once

#include "Containers/String.h"

// Reads switches and values out of command lines and console input.
struct FParse
{
	// Finds "Match=Value" or "-Match=Value" as a whole word outside quotes, case-insensitively; Match may carry the
	// '=' itself. The value runs to the next whitespace, or is the content of a quoted string.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue);
	// The numeric and boolean forms refuse a value that does not read as their type, leaving OutValue untouched.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& OutValue);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint64& OutValue);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& OutValue);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, bool& OutValue);

	// True when "-Param" stands as a whole switch, case-insensitively.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// Reads the next whitespace-separated token, with quotes removed, and advances Stream past it.
	static bool Token(const TCHAR*& Stream, FString& OutToken);
};
