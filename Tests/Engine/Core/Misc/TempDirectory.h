/*
 * Builds a path under the system's temporary directory from a fixed prefix, the caller's name and
 * the process id, so test processes running side by side stay apart. Two live instances with the
 * same name in one process would share a directory, and the second would wipe it.
 */
#pragma once

#include "Containers/String.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh directory for one test, removed with everything in it afterwards.
class FTempDirectory
{
public:
	explicit FTempDirectory(const char* Name)
	    : Path(std::filesystem::temp_directory_path() / (std::string("kra-") + Name + "-" + std::to_string(::getpid())))
	{
		// Clears what an earlier process with the same id may have left behind.
		std::filesystem::remove_all(Path);
		std::filesystem::create_directories(Path);
	}
	~FTempDirectory()
	{
		std::error_code Ignored;
		// A test may have taken permissions away, which would block the removal. Errors go into a
		// code because an exception leaving a destructor ends the program.
		std::filesystem::permissions(Path, std::filesystem::perms::owner_all, Ignored);
		std::filesystem::remove_all(Path, Ignored);
	}
	FTempDirectory(const FTempDirectory&) = delete;
	FTempDirectory& operator=(const FTempDirectory&) = delete;

	FString File(const char* Name) const { return FString((Path / Name).string()); }
	// The names directly inside, sorted.
	std::vector<std::string> ListFiles() const
	{
		std::vector<std::string> Names;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Path))
		{
			Names.push_back(Entry.path().filename().string());
		}
		// The iterator gives entries in no specified order, so sorting is what makes the result
		// comparable.
		std::sort(Names.begin(), Names.end());
		return Names;
	}
	const std::filesystem::path& GetPath() const { return Path; }

private:
	std::filesystem::path Path;
};
