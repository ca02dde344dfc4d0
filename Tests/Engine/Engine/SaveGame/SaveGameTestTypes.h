#pragma once

#include "CoreUObject.h"
#include "GameFramework/SaveGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

enum class ETestDifficulty : uint8
{
	Easy,
	Normal,
	Hard
};

struct FTestRun
{
	int32 Floor = 0;
	int32 Score = 0;
	float Seconds = 0.0f;

	void Serialize(FFieldArchive& Archive)
	{
		Archive.Field(TEXT("Floor"), Floor);
		Archive.Field(TEXT("Score"), Score);
		Archive.Field(TEXT("Seconds"), Seconds);
	}
	bool operator==(const FTestRun& Other) const = default;
};

// A run's progress as a game would save it: every kind of field the save-game path has to carry. The defaults
// differ from what the tests write, so a field that was not read shows.
class UTestRunSaveGame : public USaveGame
{
	DECLARE_CLASS_BODY(UTestRunSaveGame, USaveGame)

public:
	void Serialize(FFieldArchive& Archive) override;

	int32 Floor = 1;
	int64 Kills = 0;
	float Health = 100.0f;
	double PlayTime = 0.0;
	bool bHardcore = false;
	FString PlayerName = TEXT("Player");
	FName LastGun = TEXT("Pistol");
	ETestDifficulty Difficulty = ETestDifficulty::Normal;
	FTestRun BestRun;
	TArray<FTestRun> RecentRuns;
	TArray<FString> UnlockedGuns = {TEXT("Pistol")};
};

// Field by field, strings case-sensitively (FString's own == ignores case).
void ExpectSameSave(const UTestRunSaveGame& Actual, const UTestRunSaveGame& Expected);

// Fills every field with a value that differs from its default.
void FillWithProgress(UTestRunSaveGame& Save);

// A fresh directory for one test, removed with everything in it afterwards, even if a test made parts of it
// read-only.
class FTestDirectory
{
public:
	FTestDirectory();
	~FTestDirectory();
	FTestDirectory(const FTestDirectory&) = delete;
	FTestDirectory& operator=(const FTestDirectory&) = delete;

	const std::filesystem::path& Path() const { return Root; }
	FString operator/(const char* Child) const { return FString((Root / Child).string()); }

private:
	std::filesystem::path Root;
};

void WriteBytes(const FString& Path, const std::string& Bytes);
std::string ReadBytes(const FString& Path);

// Names of files in the directory (not recursive), sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& Dir);
