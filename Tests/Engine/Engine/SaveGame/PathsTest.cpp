/*
 * Checks how paths are joined and split as text, how the project and saved directories are chosen,
 * and how directories and files are made, told apart and deleted on a real disk. The directory
 * settings outlast a single call, so the test that changes them has to put them back.
 */
#include "SaveGameTestTypes.h"

#include "Misc/Paths.h"

#include <filesystem>

TEST(PathsTest, CombineAndSplitPaths)
{
	// Exactly one slash ends up at the joint, whether neither, one or both sides bring their own.
	const struct
	{
		const char* First;
		const char* Second;
		const char* Combined;
	} CombineCases[] = {
	    {"Saved", "SaveGames", "Saved/SaveGames"},
	    {"Saved/", "SaveGames", "Saved/SaveGames"},
	    {"Saved/", "/SaveGames", "Saved/SaveGames"},
	    {"/", "tmp", "/tmp"},
	    {"", "Slot.sav", "Slot.sav"},
	    {"Saved", "", "Saved"},
	};
	for (const auto& Case : CombineCases)
	{
		EXPECT_EQ(FPaths::Combine(Case.First, Case.Second).ToStdString(), Case.Combined)
		    << Case.First << " + " << Case.Second;
	}

	// Backslashes split as well, and a file directly under the root keeps "/" as its directory
	// instead of losing it.
	const struct
	{
		const char* Path;
		const char* Directory;
		const char* Filename;
	} SplitCases[] = {
	    {"Saved/SaveGames/Slot.sav", "Saved/SaveGames", "Slot.sav"},
	    {"Saved\\Slot.sav", "Saved", "Slot.sav"},
	    {"/Slot.sav", "/", "Slot.sav"},
	    {"Slot.sav", "", "Slot.sav"},
	    {"Saved/", "Saved", ""},
	};
	for (const auto& Case : SplitCases)
	{
		EXPECT_EQ(FPaths::GetPath(Case.Path).ToStdString(), Case.Directory) << Case.Path;
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path).ToStdString(), Case.Filename) << Case.Path;
	}
}

TEST(PathsTest, SavedDirDefaultsUnderTheWorkingDirectoryUntilSet)
{
	const std::string WorkingDir = std::filesystem::current_path().string() + "/";
	EXPECT_EQ(FPaths::ProjectDir().ToStdString(), WorkingDir);
	EXPECT_EQ(FPaths::ProjectSavedDir().ToStdString(), WorkingDir + "Saved/");

	FPaths::SetProjectDir(TEXT("/srv/game"));
	EXPECT_EQ(FPaths::ProjectSavedDir().ToStdString(), "/srv/game/Saved/");
	FPaths::SetProjectSavedDir(TEXT("/var/saves"));
	EXPECT_EQ(FPaths::ProjectSavedDir().ToStdString(), "/var/saves/");

	// Clearing both settings brings the defaults back; otherwise later tests in this process would
	// save under /srv/game or /var/saves.
	FPaths::SetProjectSavedDir(FString());
	FPaths::SetProjectDir(FString());
	EXPECT_EQ(FPaths::ProjectSavedDir().ToStdString(), WorkingDir + "Saved/");
}

TEST(PathsTest, MakesDirectoriesAndTellsFilesFromDirectories)
{
	const FTestDirectory Dir;
	const FString Nested = Dir / "a/b/c";
	const FString File = Dir / "a/file.txt";
	EXPECT_FALSE(FPaths::DirectoryExists(Nested));
	EXPECT_TRUE(FPaths::MakeDirectory(Nested));
	// A directory that already exists counts as success, so callers need not check first.
	EXPECT_TRUE(FPaths::MakeDirectory(Nested));
	EXPECT_TRUE(FPaths::DirectoryExists(Nested));
	EXPECT_FALSE(FPaths::FileExists(Nested));

	WriteBytes(File, "x");
	EXPECT_TRUE(FPaths::FileExists(File));
	EXPECT_FALSE(FPaths::DirectoryExists(File));
	// A regular file in the middle of the path cannot be turned into a directory.
	EXPECT_FALSE(FPaths::MakeDirectory(File + TEXT("/below")));

	// DeleteFile takes files alone, and it also reports false when there is nothing to delete.
	EXPECT_FALSE(FPaths::DeleteFile(Nested));
	EXPECT_TRUE(FPaths::DirectoryExists(Nested));
	EXPECT_TRUE(FPaths::DeleteFile(File));
	EXPECT_FALSE(FPaths::FileExists(File));
	EXPECT_FALSE(FPaths::DeleteFile(File));
}
