#include "SaveGameTestTypes.h"

#include "Misc/FileHelper.h"
#include "Support/ScopedFileSizeLimit.h"

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

// What the save-game path relies on from the file helper: whole-file replacement that never leaves a part behind.
class FileHelperTest : public testing::Test
{
protected:
	FTestDirectory Dir;
	const FString Target = Dir / "target.txt";
};

TEST_F(FileHelperTest, SavesReplacesAndLoadsWholeFiles)
{
	const std::string First("first\0with a nul", 16);
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(First), *Target));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Target));
	EXPECT_EQ(Loaded.ToStdString(), First);

	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("second"), *Target));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Target));
	EXPECT_EQ(Loaded.ToStdString(), "second");
	EXPECT_EQ(ListFiles(Dir.Path()), std::vector<std::string>{"target.txt"});
}

TEST_F(FileHelperTest, LoadRefusesMissingDirectoriesAndOversizedFiles)
{
	constexpr int64 Limit = 1024;
	const FString AtLimit = Dir / "at-limit";
	const FString Oversized = Dir / "oversized";
	WriteBytes(AtLimit, std::string(Limit, 'a'));
	WriteBytes(Oversized, std::string(Limit + 1, 'a'));

	for (const FString& Refused : {Dir / "missing", Dir / "", Oversized})
	{
		FString Result = TEXT("untouched");
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *Refused, Limit)) << *Refused;
		EXPECT_EQ(Result.ToStdString(), "untouched");
	}
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *AtLimit, Limit));
	EXPECT_EQ(Result.Len(), Limit);
}

TEST_F(FileHelperTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("old"), *Target));
	const FString Blocked = Dir / "blocked";
	std::filesystem::create_directory(Blocked.ToStdString());
	// Faults that bind the superuser as well as anyone.
	const struct
	{
		const char* Name;
		FString Filename;
		bool bFileSizeLimited;
	} Cases[] = {
	    {"DirectoryInPlaceOfTheFile", Blocked, false},
	    {"PathThroughARegularFile", Target + TEXT("/inner.txt"), false},
	    {"MissingDirectory", Dir / "missing/inner.txt", false},
	    {"FileSizeLimit", Target, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		std::optional<FScopedFileSizeLimit> Limit;
		if (Case.bFileSizeLimited)
		{
			Limit.emplace(4);
		}
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("newer and longer"), *Case.Filename));
	}
	EXPECT_TRUE(std::filesystem::is_directory(Blocked.ToStdString()));
	EXPECT_EQ(ReadBytes(Target), "old");
	EXPECT_EQ(ListFiles(Dir.Path()), (std::vector<std::string>{"blocked", "target.txt"}));
}

TEST_F(FileHelperTest, SaveSucceedsOverLeftoverTemporariesAndRemovesTheDeadOnes)
{
	// Writers killed between creating their temporary and renaming it: earlier processes that had this process's
	// id, under the names temporaries once had, and one under today's form.
	std::vector<std::string> Dead = {"target.txt.tmp-a1B2c3"};
	for (int32 Counter = 0; Counter < 1024; ++Counter)
	{
		Dead.push_back("target.txt.tmp" + std::to_string(::getpid()) + "-" + std::to_string(Counter));
	}
	for (const std::string& Name : Dead)
	{
		WriteBytes(Dir / Name.c_str(), "partial");
	}
	// A writer still at work holds its temporary's lock; another file's temporary is not this file's business.
	const FString Live = Dir / "target.txt.tmp-LiveXX";
	WriteBytes(Live, "partial");
	const int LiveWriter = ::open(*Live, O_RDONLY | O_CLOEXEC);
	ASSERT_GE(LiveWriter, 0);
	ASSERT_EQ(::flock(LiveWriter, LOCK_EX), 0);
	WriteBytes(Dir / "other.txt.tmp-a1B2c3", "partial");

	EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *Target));
	::close(LiveWriter);
	EXPECT_EQ(ReadBytes(Target), "new");
	EXPECT_EQ(ListFiles(Dir.Path()),
	          (std::vector<std::string>{"other.txt.tmp-a1B2c3", "target.txt", "target.txt.tmp-LiveXX"}));
}
