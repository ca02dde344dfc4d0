#include "SaveGameTestTypes.h"

#include "Misc/FileHelper.h"

#include <filesystem>
#include <sys/stat.h>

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

TEST_F(FileHelperTest, LoadRefusesWhatIsNotASmallRegularFile)
{
	const FString Oversized = Dir / "oversized";
	const FString AtLimit = Dir / "at-limit";
	const FString Fifo = Dir / "fifo";
	WriteBytes(Oversized, "");
	WriteBytes(AtLimit, "");
	// Sparse, so that neither costs the disk its size.
	std::filesystem::resize_file(Oversized.ToStdString(), FFileHelper::MaxLoadFileSize + 1);
	std::filesystem::resize_file(AtLimit.ToStdString(), FFileHelper::MaxLoadFileSize);
	ASSERT_EQ(::mkfifo(*Fifo, 0600), 0);

	for (const FString& Refused : {Dir / "missing", Dir / "", Oversized, Fifo})
	{
		FString Result = TEXT("untouched");
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *Refused)) << *Refused;
		EXPECT_EQ(Result.ToStdString(), "untouched");
	}
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *AtLimit));
	EXPECT_EQ(Result.Len(), FFileHelper::MaxLoadFileSize);
}

TEST_F(FileHelperTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
	const FString Blocked = Dir / "blocked";
	std::filesystem::create_directory(Blocked.ToStdString());
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("new"), *Blocked));
	EXPECT_TRUE(std::filesystem::is_directory(Blocked.ToStdString()));
	EXPECT_EQ(ListFiles(Dir.Path()), std::vector<std::string>{"blocked"});

	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("old"), *Target));
	std::filesystem::permissions(Dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
	if (CanCreateFileIn(Dir.Path()))
	{
		GTEST_SKIP() << "permissions do not bind this user (running as root?)";
	}
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("new"), *Target));
	std::filesystem::permissions(Dir.Path(), std::filesystem::perms::owner_all);

	EXPECT_EQ(ReadBytes(Target), "old");
	EXPECT_EQ(ListFiles(Dir.Path()), (std::vector<std::string>{"blocked", "target.txt"}));
}
