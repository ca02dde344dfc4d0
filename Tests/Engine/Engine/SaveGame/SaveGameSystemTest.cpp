/*
 * Drives the save-game system against real files in a temporary directory: saving, loading,
 * existence checks and deletion, by slot name and user index. The fixture points the saved-data
 * directory at its own temporary root before each test and clears the setting afterwards, so tests
 * share no files. Some tests let the system write a good save and then damage or move it, while
 * others write the JSON by hand through SaveFile. Refusals show as null, false or an empty path,
 * and listings and file contents then confirm that a refused call left the disk as it was.
 */
#include "SaveGameTestTypes.h"

#include "Engine/SaveGameSystem.h"
#include "Misc/Paths.h"
#include "Support/ScopedFileSizeLimit.h"

#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>

namespace
{
// Properties brings its own braces, so a case can put something other than an object there.
// Nothing is escaped.
std::string SaveFile(const std::string& ClassPath, const std::string& Properties)
{
	return R"({"SaveGameClass": ")" + ClassPath + R"(", "Properties": )" + Properties + "}";
}

std::string SaveFile(const UClass* Class, const std::string& Properties)
{
	return SaveFile(Class->GetPathName().ToStdString(), Properties);
}

std::string RandomBytes(size_t Count)
{
	// A fixed seed gives the same bytes on every run, so a failure can be repeated.
	std::mt19937 Generator(20240611);
	std::string Bytes(Count, '\0');
	for (char& Byte : Bytes)
	{
		Byte = static_cast<char>(Generator() & 0xff);
	}
	return Bytes;
}
} // namespace

// Tests that write by hand must create SaveGamesDir themselves; a successful SaveGame makes it on
// its own.
class SaveGameSystemTest : public testing::Test
{
protected:
	void SetUp() override { FPaths::SetProjectSavedDir(SavedDir); }
	// The setting belongs to the process, not to the fixture, and would otherwise still name this
	// test's directory in the next one.
	void TearDown() override { FPaths::SetProjectSavedDir(FString()); }

	static UTestRunSaveGame* SaveWithProgress()
	{
		UTestRunSaveGame* Save = NewObject<UTestRunSaveGame>();
		FillWithProgress(*Save);
		return Save;
	}

	// Null means either that nothing loaded or that the save is of another class, so a non-null
	// result also settles the type.
	static UTestRunSaveGame* LoadRun(const FString& Slot, int32 UserIndex = 0)
	{
		return Cast<UTestRunSaveGame>(FSaveGameSystem::LoadGame(Slot, UserIndex));
	}

	// Has to be declared before the two paths below, which are built from it in member order.
	FTestDirectory Root;
	const FString SavedDir = Root / "Saved";
	const std::filesystem::path SaveGamesDir = Root.Path() / "Saved" / "SaveGames";
};

TEST_F(SaveGameSystemTest, RoundTripsThroughRealFiles)
{
	UTestRunSaveGame* Saved = SaveWithProgress();
	ASSERT_TRUE(FSaveGameSystem::SaveGame(Saved, TEXT("Slot1"), 0));
	EXPECT_EQ(FSaveGameSystem::GetSaveGamePath(TEXT("Slot1"), 0).ToStdString(), (SaveGamesDir / "Slot1.sav").string());
	EXPECT_TRUE(std::filesystem::is_regular_file(SaveGamesDir / "Slot1.sav"));

	USaveGame* Loaded = FSaveGameSystem::LoadGame(TEXT("Slot1"), 0);
	ASSERT_NE(Loaded, nullptr);
	// A different object, so the comparison below cannot be the save against itself.
	EXPECT_NE(Loaded, Saved);
	// Must stop the test on failure, because the static_cast below is valid just for this class.
	ASSERT_EQ(Loaded->GetClass(), UTestRunSaveGame::StaticClass());
	ExpectSameSave(*static_cast<UTestRunSaveGame*>(Loaded), *Saved);

	// Another user's slot of the same name is a file of its own.
	UTestRunSaveGame* Other = NewObject<UTestRunSaveGame>();
	Other->Floor = 2;
	ASSERT_TRUE(FSaveGameSystem::SaveGame(Other, TEXT("Slot1"), 1));
	EXPECT_NE(FSaveGameSystem::GetSaveGamePath(TEXT("Slot1"), 1), FSaveGameSystem::GetSaveGamePath(TEXT("Slot1"), 0));
	ASSERT_NE(LoadRun(TEXT("Slot1"), 1), nullptr);
	EXPECT_EQ(LoadRun(TEXT("Slot1"), 1)->Floor, 2);
	EXPECT_EQ(LoadRun(TEXT("Slot1"), 0)->Floor, Saved->Floor);
	// User 0's slots lie directly in the directory, while user 1 gets the subdirectory User1.
	EXPECT_EQ(ListFiles(SaveGamesDir), (std::vector<std::string>{"Slot1.sav", "User1"}));
}

// Truncated and Oversized are built from the good bytes; the other cases ignore them.
struct FDamagedFileCase
{
	const char* Name;
	// The file's bytes, given those of a good save.
	std::string (*Make)(const std::string& GoodSave);
};

void PrintTo(const FDamagedFileCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second Test base.
class SaveGameDamagedFileTest : public SaveGameSystemTest, public testing::WithParamInterface<FDamagedFileCase>
{
};

TEST_P(SaveGameDamagedFileTest, LoadsAsNoSave)
{
	// The good save creates the directory and supplies the bytes for Make, whose result then
	// overwrites it in place.
	ASSERT_TRUE(FSaveGameSystem::SaveGame(SaveWithProgress(), TEXT("Slot"), 0));
	const FString Path = FSaveGameSystem::GetSaveGamePath(TEXT("Slot"), 0);
	WriteBytes(Path, GetParam().Make(ReadBytes(Path)));
	EXPECT_EQ(FSaveGameSystem::LoadGame(TEXT("Slot"), 0), nullptr);
}

// ForeignClass names a class that exists but is no save game, while UnknownClass names one that
// cannot be found. The two fail at different steps of the load.
INSTANTIATE_TEST_SUITE_P(
    SaveGame, SaveGameDamagedFileTest,
    testing::Values(
        FDamagedFileCase{"Empty", [](const std::string&) { return std::string(); }},
        FDamagedFileCase{"Truncated", [](const std::string& Good) { return Good.substr(0, Good.size() / 2); }},
        FDamagedFileCase{"RandomBytes", [](const std::string&) { return RandomBytes(4096); }},
        FDamagedFileCase{"NotAnObject", [](const std::string&) { return std::string(R"(["Properties", 1])"); }},
        FDamagedFileCase{"NoClass", [](const std::string&) { return std::string(R"({"Properties": {}})"); }},
        FDamagedFileCase{"ClassNotAString",
                         [](const std::string&) { return std::string(R"({"SaveGameClass": 7, "Properties": {}})"); }},
        FDamagedFileCase{"ForeignClass", [](const std::string&) { return SaveFile(UObject::StaticClass(), "{}"); }},
        FDamagedFileCase{"UnknownClass", [](const std::string&) { return SaveFile("/Script/Nowhere.Nothing", "{}"); }},
        FDamagedFileCase{"PropertiesNotAnObject",
                         [](const std::string&) { return SaveFile(UTestRunSaveGame::StaticClass(), R"("none")"); }},
        FDamagedFileCase{"Oversized",
                         [](const std::string& Good) {
	                         // Trailing spaces are legal in JSON, so the text stays a good save
	                         // and size alone is left as the reason to refuse it.
	                         return Good + std::string(static_cast<size_t>(FSaveGameSystem::MaxSaveGameFileSize), ' ');
                         }}),
    [](const testing::TestParamInfo<FDamagedFileCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SaveGameSystemTest, MistypedFieldsKeepDefaultsWhileTheOthersLoad)
{
	// The gun list is part of each case because one case changes it; {"Pistol"} is the default.
	// HugeInteger is 2^32, which would become 0 if cut down to 32 bits, so a Floor still at its
	// default shows that the range was checked.
	const struct
	{
		const char* Name;
		const char* BadField;
		TArray<FString> ExpectedGuns;
	} Cases[] = {
	    {"WrongType", R"("Floor": {"Type": "String", "Value": "seven"})", {TEXT("Pistol")}},
	    {"HugeNumber", R"("Floor": {"Type": "Int", "Value": 1e300})", {TEXT("Pistol")}},
	    {"HugeInteger", R"("Floor": {"Type": "Int", "Value": 4294967296})", {TEXT("Pistol")}},
	    {"MistypedElement",
	     R"("UnlockedGuns": {"Type": "Array", "Value": [{"Type": "Bool", "Value": true},
			{"Type": "String", "Value": "Railgun"}]})",
	     {FString(), TEXT("Railgun")}},
	    {"UnknownField", R"("Shield": {"Type": "Float", "Value": 3.5})", {TEXT("Pistol")}},
	};
	// No SaveGame call has made the directory here, and the files are written directly.
	std::filesystem::create_directories(SaveGamesDir);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The bad field stands between PlayerName and Health, so both loading shows that reading
		// went on past it.
		WriteBytes(FSaveGameSystem::GetSaveGamePath(TEXT("Slot"), 0),
		           SaveFile(UTestRunSaveGame::StaticClass(),
		                    std::string(R"({"PlayerName": {"Type": "String", "Value": "Loaded"}, )") + Case.BadField +
		                        R"(, "Health": {"Type": "Float", "Value": 12.5}})"));
		UTestRunSaveGame* Expected = NewObject<UTestRunSaveGame>();
		Expected->PlayerName = TEXT("Loaded");
		Expected->Health = 12.5f;
		Expected->UnlockedGuns = Case.ExpectedGuns;

		const UTestRunSaveGame* Loaded = LoadRun(TEXT("Slot"));
		ASSERT_NE(Loaded, nullptr);
		ExpectSameSave(*Loaded, *Expected);
	}
}

TEST_F(SaveGameSystemTest, FailedWriteLeavesThePreviousSaveLoadable)
{
	UTestRunSaveGame* Previous = SaveWithProgress();
	ASSERT_TRUE(FSaveGameSystem::SaveGame(Previous, TEXT("Slot"), 0));
	UTestRunSaveGame* Next = NewObject<UTestRunSaveGame>();
	Next->Floor = 99;

	// A directory where the file should go.
	std::filesystem::create_directory(SaveGamesDir / "Blocked.sav");
	EXPECT_FALSE(FSaveGameSystem::SaveGame(Next, TEXT("Blocked"), 0));
	EXPECT_TRUE(std::filesystem::is_directory(SaveGamesDir / "Blocked.sav"));
	// A file-size limit binds the superuser too: the write fails part-way.
	{
		// 64 bytes is less than the JSON needs. The scope ends the limit before the later writes,
		// which would otherwise fail for the wrong reason.
		const FScopedFileSizeLimit Limit(64);
		EXPECT_FALSE(FSaveGameSystem::SaveGame(Next, TEXT("Slot"), 0));
	}
	// A saved-data directory under a regular file cannot be made.
	WriteBytes(Root / "File", "x");
	FPaths::SetProjectSavedDir(Root / "File/Saved");
	EXPECT_FALSE(FSaveGameSystem::SaveGame(Next, TEXT("Slot"), 0));
	// Restored before loading, or the lookup would go to the directory that could not be made.
	FPaths::SetProjectSavedDir(SavedDir);

	const UTestRunSaveGame* Loaded = LoadRun(TEXT("Slot"));
	ASSERT_NE(Loaded, nullptr);
	ExpectSameSave(*Loaded, *Previous);
	// The listing also shows that no temporary file was left by the failed writes.
	EXPECT_EQ(ListFiles(SaveGamesDir), (std::vector<std::string>{"Blocked.sav", "Slot.sav"}));
}

TEST_F(SaveGameSystemTest, ASaveTooLargeToLoadIsNotWritten)
{
	UTestRunSaveGame* Save = NewObject<UTestRunSaveGame>();
	Save->PlayerName = TEXT("x");
	ASSERT_TRUE(FSaveGameSystem::SaveGame(Save, TEXT("Probe"), 0));
	// The size of everything but the name, whose single "x" is taken off. If the probe took 501
	// bytes, the overhead would be 500, and a name of Limit - 500 letters would fill the file
	// exactly. This works because each letter takes one byte in the JSON.
	const int64 Overhead = static_cast<int64>(std::filesystem::file_size(SaveGamesDir / "Probe.sav")) - 1;
	const int64 Limit = FSaveGameSystem::MaxSaveGameFileSize;

	// A name that fills the file exactly to the limit still saves and loads.
	Save->PlayerName = FString(std::string(static_cast<size_t>(Limit - Overhead), 'a'));
	ASSERT_TRUE(FSaveGameSystem::SaveGame(Save, TEXT("Slot"), 0));
	EXPECT_EQ(static_cast<int64>(std::filesystem::file_size(SaveGamesDir / "Slot.sav")), Limit);
	const UTestRunSaveGame* Full = LoadRun(TEXT("Slot"));
	ASSERT_NE(Full, nullptr);
	EXPECT_EQ(Full->PlayerName.Len(), Limit - Overhead);

	// One character more: the file would be refused on load, so the previous one stays.
	Save->PlayerName += TEXT("a");
	// The size must be checked before the old file is replaced, as the load below still finds the
	// shorter name.
	EXPECT_FALSE(FSaveGameSystem::SaveGame(Save, TEXT("Slot"), 0));
	const UTestRunSaveGame* Kept = LoadRun(TEXT("Slot"));
	ASSERT_NE(Kept, nullptr);
	EXPECT_EQ(Kept->PlayerName.Len(), Limit - Overhead);
	EXPECT_EQ(ListFiles(SaveGamesDir), (std::vector<std::string>{"Probe.sav", "Slot.sav"}));
}

TEST_F(SaveGameSystemTest, SlotNamesLeaveRoomForTheTemporaryWithinTheNameLimit)
{
	// The room is counted from a 255-byte file name: 240 for the slot, 4 for ".sav" and 11 for a
	// temporary's ending such as ".tmp-a1B2c3". One more character makes 256.
	const FString Longest(std::string(FSaveGameSystem::MaxSlotNameLength, 's'));
	ASSERT_TRUE(FSaveGameSystem::SaveGame(SaveWithProgress(), Longest, 0));
	EXPECT_NE(LoadRun(Longest), nullptr);
	// Removed so that the empty listing at the end speaks for the refused names alone.
	EXPECT_TRUE(FSaveGameSystem::DeleteGame(Longest, 0));

	// 241 to 251 characters would fit the file's own name but never its temporary's.
	for (const int32 Length : {FSaveGameSystem::MaxSlotNameLength + 1, 251, 252})
	{
		// 251 + 4 is the last length that fits as a final name, and 252 is the first that does
		// not. All three lengths must be refused up front, with an empty path.
		SCOPED_TRACE(Length);
		const FString Slot(std::string(static_cast<size_t>(Length), 's'));
		EXPECT_TRUE(FSaveGameSystem::GetSaveGamePath(Slot, 0).IsEmpty());
		EXPECT_FALSE(FSaveGameSystem::SaveGame(SaveWithProgress(), Slot, 0));
	}
	EXPECT_EQ(FSaveGameSystem::MaxSlotNameLength, 240);
	EXPECT_TRUE(ListFiles(SaveGamesDir).empty());
}

TEST_F(SaveGameSystemTest, WhatIsNotARegularFileIsNoSave)
{
	std::filesystem::create_directories(SaveGamesDir / "Folder.sav");
	// Opening a pipe for reading normally blocks until a writer appears, so a load that did not
	// check the file type first could hang here.
	ASSERT_EQ(::mkfifo((SaveGamesDir / "Pipe.sav").c_str(), 0600), 0);
	for (const TCHAR* Slot : {TEXT("Folder"), TEXT("Pipe")})
	{
		SCOPED_TRACE(Slot);
		EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(Slot, 0));
		EXPECT_EQ(FSaveGameSystem::LoadGame(Slot, 0), nullptr);
		// Delete must refuse them as well; the listing below shows both still in place.
		EXPECT_FALSE(FSaveGameSystem::DeleteGame(Slot, 0));
	}
	EXPECT_EQ(ListFiles(SaveGamesDir), (std::vector<std::string>{"Folder.sav", "Pipe.sav"}));
}

TEST_F(SaveGameSystemTest, ExistsUntilDeleted)
{
	EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(TEXT("Slot"), 0));
	EXPECT_FALSE(FSaveGameSystem::DeleteGame(TEXT("Slot"), 0));
	EXPECT_EQ(FSaveGameSystem::LoadGame(TEXT("Slot"), 0), nullptr);

	ASSERT_TRUE(FSaveGameSystem::SaveGame(SaveWithProgress(), TEXT("Slot"), 0));
	ASSERT_TRUE(FSaveGameSystem::SaveGame(SaveWithProgress(), TEXT("Kept"), 0));
	EXPECT_TRUE(FSaveGameSystem::DoesSaveGameExist(TEXT("Slot"), 0));
	// The same slot name under another user does not count as existing.
	EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(TEXT("Slot"), 1));

	EXPECT_TRUE(FSaveGameSystem::DeleteGame(TEXT("Slot"), 0));
	EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(TEXT("Slot"), 0));
	EXPECT_FALSE(FSaveGameSystem::DeleteGame(TEXT("Slot"), 0));
	EXPECT_EQ(FSaveGameSystem::LoadGame(TEXT("Slot"), 0), nullptr);
	EXPECT_TRUE(FSaveGameSystem::DoesSaveGameExist(TEXT("Kept"), 0));
	// A null save is refused with false, even though the slot name is a good one.
	EXPECT_FALSE(FSaveGameSystem::SaveGame(nullptr, TEXT("Slot"), 0));
}

TEST_F(SaveGameSystemTest, RefusesSlotNamesThatLeaveTheSaveDirectory)
{
	// A good save one level up, where "../Outside" would reach it.
	ASSERT_TRUE(FSaveGameSystem::SaveGame(SaveWithProgress(), TEXT("Outside"), 0));
	// Moving a real save out gives the escaping names something loadable to hit, so a null result
	// cannot be put down to a missing file.
	std::filesystem::rename(SaveGamesDir / "Outside.sav", Root.Path() / "Saved" / "Outside.sav");
	const std::string Outside = ReadBytes(Root / "Saved/Outside.sav");

	// User 1's directory lies one level deeper, so ParentOfUser needs two steps up to reach the
	// same file. The Nul slot is 4 + 1 + 10 = 15 bytes, and a C call would stop at the nul and see
	// just "Slot". DotsInside stays within the directory but is refused too.
	const struct
	{
		const char* Name;
		FString Slot;
		int32 UserIndex;
	} Cases[] = {
	    {"Empty", FString(), 0},
	    {"Parent", TEXT("../Outside"), 0},
	    {"ParentOfUser", TEXT("../../Outside"), 1},
	    {"DotsAlone", TEXT(".."), 0},
	    {"DotsInside", TEXT("a..b"), 0},
	    {"Slash", TEXT("Sub/Slot"), 0},
	    {"Backslash", TEXT("..\\Outside"), 0},
	    {"Absolute", FString((Root.Path() / "Saved" / "Outside").string()), 0},
	    {"Nul", FString(std::string("Slot\0../Outside", 15)), 0},
	    {"NegativeUser", TEXT("Slot"), -1},
	};
	UTestRunSaveGame* Save = SaveWithProgress();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The path lookup and the four operations must agree on each refusal; one that skipped the
		// name check could read, overwrite or delete the outside file.
		EXPECT_TRUE(FSaveGameSystem::GetSaveGamePath(Case.Slot, Case.UserIndex).IsEmpty());
		EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(Case.Slot, Case.UserIndex));
		EXPECT_EQ(FSaveGameSystem::LoadGame(Case.Slot, Case.UserIndex), nullptr);
		EXPECT_FALSE(FSaveGameSystem::SaveGame(Save, Case.Slot, Case.UserIndex));
		EXPECT_FALSE(FSaveGameSystem::DeleteGame(Case.Slot, Case.UserIndex));
	}
	// Return values alone would not reveal a stray write, so the outside file's bytes and both
	// directories are compared as well.
	EXPECT_EQ(ReadBytes(Root / "Saved/Outside.sav"), Outside);
	EXPECT_EQ(ListFiles(Root.Path() / "Saved"), (std::vector<std::string>{"Outside.sav", "SaveGames"}));
	EXPECT_TRUE(ListFiles(SaveGamesDir).empty());
}
