#pragma once

#include "Containers/UnrealString.h"

// Whole-file reads and writes for small text files such as ini files.
struct FFileHelper
{
	// Refuses a missing or unreadable file, or one larger than MaxBytes.
	static bool LoadFileToString(FString& OutText, const TCHAR* Filename, int64 MaxBytes = 64 * 1024 * 1024);
	// Writes a temporary file beside the target, flushes it to disk and renames it over the target, so a failed
	// or interrupted write leaves the previous file as it was.
	static bool SaveStringToFile(const FString& Text, const TCHAR* Filename);
};
