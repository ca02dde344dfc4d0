#pragma once

#include "Containers/String.h"

// Whole-file reads and writes for the small files the engine owns: ini files and save games.
struct FFileHelper
{
	// Refuses a missing or unreadable file, anything that is not a regular file, and a file larger than MaxBytes;
	// OutText is then untouched.
	static bool LoadFileToString(FString& OutText, const TCHAR* Filename, int64 MaxBytes = 64 * 1024 * 1024);
	// Writes a temporary file beside the target, flushes it to disk and renames it over the target, so that a
	// reader sees the old file or the new one, never a part. On failure the temporary file is removed and the old
	// file is left as it was. A success also removes the target's temporaries that writers killed mid-write left.
	static bool SaveStringToFile(const FString& Text, const TCHAR* Filename);

	// What a temporary's name adds to its target's (".tmp-" and six random characters), so that callers can keep
	// both names within the file system's limit.
	static constexpr int32 TemporaryNameSuffixLength = 11;
};
