#pragma once

#include "Containers/String.h"

// Where the project and its saved data live, and the few file-system questions the engine asks about paths.
// Directories are returned with a trailing slash.
class FPaths
{
public:
	// The current working directory unless set.
	static FString ProjectDir();
	// An empty directory returns to the default.
	static void SetProjectDir(const FString& Dir);
	// "Saved/" under the project directory unless set (the engine sets it from -SavedDir=DIR).
	static FString ProjectSavedDir();
	static void SetProjectSavedDir(const FString& Dir);

	// Joins two parts with exactly one separator between them.
	static FString Combine(const FString& First, const FString& Second);
	// The part after the last separator.
	static FString GetCleanFilename(const FString& Path);
	// The part before the last separator, without it ("/" for a file at the root); empty for a bare file name.
	static FString GetPath(const FString& Path);

	static bool FileExists(const FString& Path);
	static bool DirectoryExists(const FString& Path);
	// Creates the directory and any missing parents; true when it exists afterwards.
	static bool MakeDirectory(const FString& Path);
	// Removes a file, never a directory; true when a file was removed.
	static bool DeleteFile(const FString& Path);
};
