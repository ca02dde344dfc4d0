#pragma once

#include "Containers/UnrealString.h"

// Whole-file text reads and writes for files the engine owns, such as save games.
class FFileHelper
{
public:
	// Larger files are refused unread: nothing the engine saves comes near this.
	static constexpr int64 MaxLoadFileSize = 16 * 1024 * 1024;

	// False for a missing, unreadable or oversized file, or one that is not a regular file; Result is then
	// untouched.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	// Writes a temporary file beside the target, flushes it to disk and renames it over the target, so that a
	// reader sees the old file or the new one and never a part. On failure the temporary file is removed, the old
	// file is left as it was, and the result is false.
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename);
};
