/*
 * Drives the process-wide config cache through loading, typed reads, edits and flushing, using
 * real files in a temporary directory. A logical name is bound to a path by LoadFile; getters and
 * setters then work on the copy in memory, and Flush carries changed copies back to that path. The
 * tests share the global cache, so the fixture unloads the names they use after each one. Disk
 * contents are checked through a separate FConfigFile, which keeps cached values from hiding a
 * failed write.
 */
#include "Misc/ConfigCacheIni.h"

#include "Engine/Core/Misc/TempDirectory.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const TCHAR* const UserSettingsSection = TEXT("/Script/KRAGame.KRAGameUserSettings");

// Leaves the global cache as it found it.
class ConfigCacheIniTest : public testing::Test
{
protected:
	// Runs after each test, including those that loaded just one of the two names, so unloading a
	// name that is not present must be acceptable.
	void TearDown() override
	{
		GConfig->UnloadFile("TestGame");
		GConfig->UnloadFile("TestUser");
	}

	FTempDirectory Directory{"config-cache"};
};
} // namespace

TEST_F(ConfigCacheIniTest, ReadsLoadedFilesByLogicalName)
{
	ASSERT_EQ(GConfig, &FConfigCacheIni::Get());
	const FString Path = Directory.File("DefaultGame.ini");
	ASSERT_TRUE(FFileHelper::SaveStringToFile("[/Script/KRAGame.Rules]\nLives=3\nSpeed=1.5\nHard=False\n"
	                                          "+Floors=A\n+Floors=B\nTitle=\"Kra\"\n",
	                                          *Path));
	ASSERT_TRUE(GConfig->LoadFile("TestGame", Path));
	EXPECT_STREQ(*GConfig->GetFilePath("TestGame"), *Path);

	FString Title;
	int32 Lives = 0;
	float Speed = 0.0f;
	bool bHard = true;
	TArray<FString> Floors;
	EXPECT_TRUE(GConfig->GetString("/Script/KRAGame.Rules", "Title", Title, "TestGame"));
	// The logical name is spelled in lower case here and still finds the file.
	EXPECT_TRUE(GConfig->GetInt("/Script/KRAGame.Rules", "Lives", Lives, "testgame"));
	EXPECT_TRUE(GConfig->GetFloat("/Script/KRAGame.Rules", "Speed", Speed, "TestGame"));
	EXPECT_TRUE(GConfig->GetBool("/Script/KRAGame.Rules", "Hard", bHard, "TestGame"));
	EXPECT_EQ(GConfig->GetArray("/Script/KRAGame.Rules", "Floors", Floors, "TestGame"), 2);
	EXPECT_STREQ(*Title, "Kra");
	EXPECT_EQ(Lives, 3);
	EXPECT_EQ(Speed, 1.5f);
	EXPECT_FALSE(bHard);
	EXPECT_STREQ(*FString::Join(Floors, ","), "A,B");

	EXPECT_FALSE(GConfig->GetInt("/Script/KRAGame.Rules", "Lives", Lives, "NotLoaded"));
	// Floors still holds A and B from the read above, so this shows that a failed array read
	// empties its output, while a failed GetInt reports false.
	EXPECT_EQ(GConfig->GetArray("/Script/KRAGame.Rules", "Floors", Floors, "NotLoaded"), 0);
	EXPECT_TRUE(Floors.IsEmpty());
}

TEST_F(ConfigCacheIniTest, FlushWritesChangedFilesToTheirPaths)
{
	const FString Path = Directory.File("GameUserSettings.ini");
	// The file does not exist yet, so loading reports false, but the name stays bound to the path
	// and the later flush creates the file there. Flushing before any edit succeeds without
	// writing.
	EXPECT_FALSE(GConfig->LoadFile("TestUser", Path));
	EXPECT_TRUE(GConfig->Flush("TestUser"));
	EXPECT_FALSE(std::filesystem::exists(std::string(*Path)));

	EXPECT_TRUE(GConfig->SetInt(UserSettingsSection, "Volume", 80, "TestUser"));
	EXPECT_TRUE(GConfig->SetString(UserSettingsSection, "Key", "(Action=\"Jump\",Key=SpaceBar)", "TestUser"));
	EXPECT_TRUE(GConfig->SetBool(UserSettingsSection, "Fullscreen", true, "TestUser"));
	EXPECT_TRUE(GConfig->Flush(false, "TestUser"));
	EXPECT_FALSE(GConfig->FindConfigFile("TestUser")->IsDirty());

	FConfigFile OnDisk;
	ASSERT_TRUE(OnDisk.Read(Path));
	int32 Volume = 0;
	FString Key;
	EXPECT_TRUE(OnDisk.GetInt(UserSettingsSection, "Volume", Volume));
	EXPECT_TRUE(OnDisk.GetString(UserSettingsSection, "Key", Key));
	EXPECT_EQ(Volume, 80);
	EXPECT_STREQ(*Key, "(Action=\"Jump\",Key=SpaceBar)");

	EXPECT_TRUE(GConfig->RemoveKey(UserSettingsSection, "Volume", "TestUser"));
	// Passing true drops the file from the cache once written; the earlier false kept it.
	// Reloading then proves that the removed key is gone from disk too.
	EXPECT_TRUE(GConfig->Flush(true, "TestUser"));
	EXPECT_EQ(GConfig->FindConfigFile("TestUser"), nullptr);
	ASSERT_TRUE(GConfig->LoadFile("TestUser", Path));
	EXPECT_FALSE(GConfig->GetInt(UserSettingsSection, "Volume", Volume, "TestUser"));
}

TEST_F(ConfigCacheIniTest, FailedFlushKeepsChangesForALaterTry)
{
	const FString Path = Directory.File("Missing/GameUserSettings.ini");
	EXPECT_FALSE(GConfig->LoadFile("TestUser", Path));
	ASSERT_TRUE(GConfig->SetFloat(UserSettingsSection, "Gamma", 2.2f, "TestUser"));
	// Removal was requested, but the write fails because the parent directory is missing. The
	// entry must stay cached and dirty, or the change would be lost.
	EXPECT_FALSE(GConfig->Flush(true, "TestUser"));
	ASSERT_NE(GConfig->FindConfigFile("TestUser"), nullptr);
	EXPECT_TRUE(GConfig->FindConfigFile("TestUser")->IsDirty());

	std::filesystem::create_directory(Directory.GetPath() / "Missing");
	EXPECT_TRUE(GConfig->Flush("TestUser"));
	float Gamma = 0.0f;
	FConfigFile OnDisk;
	ASSERT_TRUE(OnDisk.Read(Path));
	EXPECT_TRUE(OnDisk.GetFloat(UserSettingsSection, "Gamma", Gamma));
	EXPECT_EQ(Gamma, 2.2f);
}

TEST_F(ConfigCacheIniTest, DamagedFileLoadsEmpty)
{
	const FString Path = Directory.File("Damaged.ini");
	// The second header lacks its closing bracket. The valid Lives line before it is discarded as
	// well, while the cache keeps an empty entry under the name.
	ASSERT_TRUE(FFileHelper::SaveStringToFile("[/Script/KRAGame.Rules]\nLives=3\n[Broken\n", *Path));
	EXPECT_FALSE(GConfig->LoadFile("TestGame", Path));
	int32 Lives = -1;
	EXPECT_FALSE(GConfig->GetInt("/Script/KRAGame.Rules", "Lives", Lives, "TestGame"));
	EXPECT_EQ(Lives, -1);
	ASSERT_NE(GConfig->FindConfigFile("TestGame"), nullptr);
	EXPECT_TRUE(GConfig->FindConfigFile("TestGame")->IsEmpty());
}
