#include "SaveGameTestTypes.h"

#include "Misc/FileHelper.h"

#include <filesystem>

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
