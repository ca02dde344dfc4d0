/*
 * Gives the save-game tests their shared fixtures: a save object with many kinds of field, a
 * filler that moves it off its defaults, a comparison, and helpers for real files in a throwaway
 * directory. A test can fill one save, send it through a save and load, and compare the result
 * with the original. Serialize names each field once through the archive, so a field left out
 * there would come back as its default and fail the comparison.
 */
#include "SaveGameTestTypes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

IMPLEMENT_CLASS(UTestRunSaveGame, "/Script/EngineTests")

void UTestRunSaveGame::Serialize(FFieldArchive& Archive)
{
	Super::Serialize(Archive);
	Archive.Field(TEXT("Floor"), Floor);
	Archive.Field(TEXT("Kills"), Kills);
	Archive.Field(TEXT("Health"), Health);
	Archive.Field(TEXT("PlayTime"), PlayTime);
	Archive.Field(TEXT("bHardcore"), bHardcore);
	Archive.Field(TEXT("PlayerName"), PlayerName);
	Archive.Field(TEXT("LastGun"), LastGun);
	Archive.Field(TEXT("Difficulty"), Difficulty);
	Archive.Field(TEXT("BestRun"), BestRun);
	Archive.Field(TEXT("RecentRuns"), RecentRuns);
	Archive.Field(TEXT("UnlockedGuns"), UnlockedGuns);
}

void ExpectSameSave(const UTestRunSaveGame& Actual, const UTestRunSaveGame& Expected)
{
	EXPECT_EQ(Actual.Floor, Expected.Floor);
	EXPECT_EQ(Actual.Kills, Expected.Kills);
	EXPECT_EQ(Actual.Health, Expected.Health);
	EXPECT_EQ(Actual.PlayTime, Expected.PlayTime);
	EXPECT_EQ(Actual.bHardcore, Expected.bHardcore);
	EXPECT_EQ(Actual.PlayerName.ToStdString(), Expected.PlayerName.ToStdString());
	EXPECT_EQ(Actual.LastGun.ToString().ToStdString(), Expected.LastGun.ToString().ToStdString());
	EXPECT_EQ(Actual.Difficulty, Expected.Difficulty);
	EXPECT_EQ(Actual.BestRun, Expected.BestRun);
	EXPECT_EQ(Actual.RecentRuns, Expected.RecentRuns);
	// The loop below indexes both arrays by the same number, so unequal lengths must end the
	// function here. The other checks let it run on and report every difference.
	ASSERT_EQ(Actual.UnlockedGuns.Num(), Expected.UnlockedGuns.Num());
	for (int32 Index = 0; Index < Actual.UnlockedGuns.Num(); ++Index)
	{
		EXPECT_EQ(Actual.UnlockedGuns[Index].ToStdString(), Expected.UnlockedGuns[Index].ToStdString());
	}
}

void FillWithProgress(UTestRunSaveGame& Save)
{
	Save.Floor = 7;
	// Larger than a 32-bit integer can hold (2,147,483,647), so a path that narrows the value
	// shows up.
	Save.Kills = 5'000'000'000LL;
	Save.Health = 37.25f;
	// Has no exact binary form, and the comparison is exact, so lost digits are noticed.
	Save.PlayTime = 1234.5678;
	Save.bHardcore = true;
	// A non-ASCII letter, quotes, a line break and a backslash: characters that a text format must
	// encode or escape.
	Save.PlayerName = TEXT("Zoë \"Ace\"\n\\");
	Save.LastGun = TEXT("Shotgun");
	Save.Difficulty = ETestDifficulty::Hard;
	Save.BestRun = {9, 12000, 61.5f};
	Save.RecentRuns = {{3, 400, 20.0f}, {9, 12000, 61.5f}};
	Save.UnlockedGuns = {TEXT("Pistol"), TEXT("Shotgun"), TEXT("Railgun")};
}

FTestDirectory::FTestDirectory()
{
	// mkdtemp replaces the X characters in place, so it needs this writable string, not a literal.
	std::string Template = (std::filesystem::temp_directory_path() / "SaveGameTest-XXXXXX").string();
	const char* Created = ::mkdtemp(Template.data());
	if (!Created)
	{
		ADD_FAILURE() << "cannot create a temporary directory";
		return;
	}
	Root = Created;
}

FTestDirectory::~FTestDirectory()
{
	if (Root.empty())
	{
		return;
	}
	std::error_code Error;
	for (auto It = std::filesystem::recursive_directory_iterator(Root, Error);
	     !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
	{
		if (It->is_directory(Error))
		{
			// The iterator reports a directory before it enters it. Restoring the owner's rights
			// now lets the next increment open it, and lets remove_all delete what is inside.
			std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all,
			                             std::filesystem::perm_options::add, Error);
		}
	}
	std::filesystem::remove_all(Root, Error);
}

void WriteBytes(const FString& Path, const std::string& Bytes)
{
	std::ofstream File(Path.ToStdString(), std::ios::binary | std::ios::trunc);
	File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
	ASSERT_TRUE(File.good()) << *Path;
}

std::string ReadBytes(const FString& Path)
{
	std::ifstream File(Path.ToStdString(), std::ios::binary);
	// A file that cannot be opened gives an empty string, just as an empty file does.
	return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

std::vector<std::string> ListFiles(const std::filesystem::path& Dir)
{
	std::vector<std::string> Names;
	std::error_code Error;
	for (const auto& Entry : std::filesystem::directory_iterator(Dir, Error))
	{
		Names.push_back(Entry.path().filename().string());
	}
	// Directory iteration has no defined order, so sorting lets tests compare against a fixed
	// list. A directory that cannot be opened gives an empty list.
	std::sort(Names.begin(), Names.end());
	return Names;
}
