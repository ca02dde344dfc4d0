/*
 * Keeps the saved files of tests apart by tying a folder to an object's lifetime. Its name joins
 * test name and process id, as in KRATest_Foo_42, so parallel runs do not share one.
 */
#pragma once

#include "Misc/Paths.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// Points the saved-data directory at a fresh folder for one test and removes it afterwards.
class FTemporarySavedDirectory
{
public:
	explicit FTemporarySavedDirectory(const std::string& TestName)
	    : Directory(std::filesystem::temp_directory_path() / ("KRATest_" + TestName + "_" + std::to_string(::getpid())))
	{
		// Process ids come round again, so a killed run may have left this folder behind.
		std::filesystem::remove_all(Directory);
		std::filesystem::create_directories(Directory);
		FPaths::SetProjectSavedDir(FString(Directory.string()));
	}
	~FTemporarySavedDirectory()
	{
		FPaths::SetProjectSavedDir(FString());
		// With an error code a failed removal does not throw, which would end the program from a
		// destructor.
		std::error_code Ignored;
		std::filesystem::remove_all(Directory, Ignored);
	}

	std::filesystem::path SaveGamePath(const std::string& SlotName) const
	{
		return Directory / "SaveGames" / (SlotName + ".sav");
	}
	const std::filesystem::path& GetPath() const { return Directory; }

private:
	std::filesystem::path Directory;
};
