/*
 * Exercises the config file parser, its typed getters and setters, and its reading and writing on
 * disk. Text goes through ParseText or Read into ordered sections and keys, and comes back through
 * ToText or Write; many tests compare the two ends of that path. Parsing leaves a file unmodified
 * in the dirty sense, whereas successful edits mark it dirty. Damaged input empties the object,
 * and a failed write must leave the earlier file as it was. Disk tests use their own temporary
 * directories and share no state.
 */
#include "Misc/ConfigFile.h"

#include "Engine/Core/Misc/TempDirectory.h"
#include "Math/RandomStream.h"
#include "Misc/FileHelper.h"
#include "Support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A plain key replaces earlier values, + adds a value unless it is already there, . adds it
// regardless, - removes a matching value and ! clears the key. Line order matters, since each
// operator acts on what the lines above it left behind.
const TCHAR* const SampleIni = R"ini(; project settings
# another comment style

[/Script/Engine.Engine]
GameName = Kra Game
Quoted="  padded, with ; and # inside  "
Empty=
Player=(Name="Ann, the First",Score=3,Offset=(X=1,Y=2))

[Section With Spaces]
+Levels=Menu
+Levels=Floor1
+Levels=Menu
.Levels=Menu
+Levels=Floor2
-Levels=Floor1
Count=10
Count=12
!Cleared=ClearArray
+Cleared=Later
!Cleared=ClearArray
)ini";

// The result of GetString is dropped, so a missing key and an empty value both come back as an
// empty string. Tests that need to tell them apart call GetString directly.
FString GetStringOrEmpty(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
{
	FString Value;
	File.GetString(Section, Key, Value);
	return Value;
}

FString JoinArray(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
{
	TArray<FString> Values;
	File.GetArray(Section, Key, Values);
	return FString::Join(Values, "|");
}

FString LoadText(const FString& Filename)
{
	FString Text;
	FFileHelper::LoadFileToString(Text, *Filename);
	return Text;
}
} // namespace

TEST(ConfigFileTest, ParsesTheDialect)
{
	FConfigFile File;
	ASSERT_TRUE(File.ParseText(SampleIni));

	const TArray<FString> Sections = File.GetSectionNames();
	ASSERT_EQ(Sections.Num(), 2);
	EXPECT_STREQ(*Sections[0], "/Script/Engine.Engine");
	EXPECT_STREQ(*Sections[1], "Section With Spaces");

	EXPECT_STREQ(*GetStringOrEmpty(File, "/Script/Engine.Engine", "GameName"), "Kra Game");
	EXPECT_STREQ(*GetStringOrEmpty(File, "/script/engine.engine", "gamename"), "Kra Game");
	EXPECT_STREQ(*GetStringOrEmpty(File, "/Script/Engine.Engine", "Quoted"), "  padded, with ; and # inside  ");
	EXPECT_STREQ(*GetStringOrEmpty(File, "/Script/Engine.Engine", "Player"),
	             "(Name=\"Ann, the First\",Score=3,Offset=(X=1,Y=2))");
	// Starts with other text so that an empty value that was found differs from an output that was
	// never written.
	FString Empty = "unchanged";
	EXPECT_TRUE(File.GetString("/Script/Engine.Engine", "Empty", Empty));
	EXPECT_TRUE(Empty.IsEmpty());

	// The second +Levels=Menu is skipped as a duplicate, .Levels=Menu adds one anyway, and Floor1
	// is removed at the end, leaving Menu, Menu, Floor2.
	EXPECT_STREQ(*JoinArray(File, "Section With Spaces", "Levels"), "Menu|Menu|Floor2");
	EXPECT_STREQ(*JoinArray(File, "Section With Spaces", "Count"), "12");
	TArray<FString> Cleared;
	// The last ! line also removes the value added just before it, so the key counts as missing.
	EXPECT_FALSE(File.GetArray("Section With Spaces", "Cleared", Cleared));
	EXPECT_FALSE(File.IsDirty());
}

TEST(ConfigFileTest, ReadsTheSameFileWhateverItsLineEndsAndByteOrderMark)
{
	FConfigFile Expected;
	ASSERT_TRUE(Expected.ParseText(SampleIni));
	// Rewrites each line feed of the sample as the given line ending, so the variants differ in
	// nothing else.
	const auto WithLineEnds = [](const char* LineEnd)
	{
		std::string Text;
		for (const char Character : std::string(SampleIni))
		{
			Text += Character == '\n' ? std::string(LineEnd) : std::string(1, Character);
		}
		return Text;
	};
	const std::string ByteOrderMark = "\xEF\xBB\xBF";
	const struct
	{
		const char* Name;
		std::string Text;
	} Cases[] = {
	    {"CarriageReturnOnly", WithLineEnds("\r")},
	    {"CarriageReturnLineFeed", WithLineEnds("\r\n")},
	    {"ByteOrderMark", ByteOrderMark + SampleIni},
	    {"ByteOrderMarkAndCarriageReturns", ByteOrderMark + WithLineEnds("\r")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FConfigFile File;
		ASSERT_TRUE(File.ParseText(FString(Case.Text)));
		EXPECT_EQ(File.GetSectionNames(), Expected.GetSectionNames());
		// ToText writes its own line endings, so equal output means that the parsed contents
		// agree, whatever the endings of the input.
		EXPECT_STREQ(*File.ToText(), *Expected.ToText());
		EXPECT_STREQ(*GetStringOrEmpty(File, "/Script/Engine.Engine", "GameName"), "Kra Game");
	}
	// A lone CR ends a line; a value holds one only as an escape inside quotes.
	FConfigFile File;
	ASSERT_TRUE(File.ParseText("[S]\rA=1\rB=\"x\\ry\"\r"));
	EXPECT_STREQ(*GetStringOrEmpty(File, "S", "A"), "1");
	EXPECT_STREQ(*GetStringOrEmpty(File, "S", "B"), "x\ry");
}

TEST(ConfigFileTest, LargeSectionsRoundTrip)
{
	// Thousands of keys, each set and then set again under another case, a long array built with and without
	// duplicates, and removals near the end: what a large user settings file holds.
	constexpr int32 Count = 5000;
	std::string Text = "[Large]\n";
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const std::string Number = std::to_string(Index);
		// Key<n> and KEY<n> name the same key, so the later plain assignment replaces v<n> with
		// w<n>.
		Text += "Key" + Number + "=v" + Number + "\n";
		// Index % 100 makes the same 100 numbers recur, in two spellings each, so + keeps 200
		// distinct values however often the lines repeat.
		Text += "+List=item" + std::to_string(Index % 100) + "\n";
		Text += "+List=ITEM" + std::to_string(Index % 100) + "\n";
		Text += ".Repeated=x\n";
		Text += "KEY" + Number + "=w" + Number + "\n";
		// Odd keys are cleared through a third spelling, which leaves the even ones to be found
		// below.
		if (Index % 2 == 1)
		{
			Text += "!key" + Number + "=cleared\n";
		}
		// The last 50 passes cover the numbers 50 to 99. Each is removed after its final addition,
		// so it does not return, and 200 - 50 = 150 values remain.
		if (Index >= Count - 50)
		{
			Text += "-List=item" + std::to_string(Index % 100) + "\n";
		}
	}
	FConfigFile Parsed;
	ASSERT_TRUE(Parsed.ParseText(FString(Text)));

	const FTempDirectory Directory("config-large");
	const FString Filename = Directory.File("Large.ini");
	ASSERT_TRUE(Parsed.Write(Filename));
	FConfigFile Loaded;
	ASSERT_TRUE(Loaded.Read(Filename));
	EXPECT_STREQ(*Loaded.ToText(), *Parsed.ToText());

	for (const int32 Index : {0, 1, 2, Count - 2, Count - 1})
	{
		SCOPED_TRACE(Index);
		FString Value;
		const bool bFound = Loaded.GetString("Large", FString::Printf("Key%d", Index), Value);
		EXPECT_EQ(bFound, Index % 2 == 0);
		EXPECT_STREQ(*Value, Index % 2 == 0 ? *FString::Printf("w%d", Index) : "");
	}
	TArray<FString> List;
	ASSERT_TRUE(Loaded.GetArray("Large", "List", List));
	// Values compare case-sensitively: "ITEM<n>" is a value of its own and outlives the removal of "item<n>".
	ASSERT_EQ(List.Num(), 150);
	// Survivors keep the order in which they were first added: item0, ITEM0 and so on up to ITEM49
	// fill the first 100 places, then ITEM50 to ITEM99 follow alone.
	for (int32 Index = 0; Index < 50; ++Index)
	{
		EXPECT_STREQ(*List[2 * Index], *FString::Printf("item%d", Index));
		EXPECT_STREQ(*List[2 * Index + 1], *FString::Printf("ITEM%d", Index));
		EXPECT_STREQ(*List[100 + Index], *FString::Printf("ITEM%d", 50 + Index));
	}
	TArray<FString> Repeated;
	EXPECT_TRUE(Loaded.GetArray("Large", "Repeated", Repeated));
	// The . operator never drops duplicates, so there is one entry per pass.
	EXPECT_EQ(Repeated.Num(), Count);
}

TEST(ConfigFileTest, TypedGettersRefuseUnreadableValues)
{
	FConfigFile File;
	ASSERT_TRUE(File.ParseText("[S]\nCount=12\nRate=0.5\nOn=True\nOff=0\nWord=abc\n"));
	// Each output starts at a value that differs from the expected one, so a getter that returns
	// true without writing is caught.
	int32 Count = -1;
	float Rate = -1.0f;
	bool bOn = false;
	bool bOff = true;
	EXPECT_TRUE(File.GetInt("S", "Count", Count));
	EXPECT_TRUE(File.GetFloat("S", "Rate", Rate));
	EXPECT_TRUE(File.GetBool("S", "On", bOn));
	EXPECT_TRUE(File.GetBool("S", "Off", bOff));
	EXPECT_EQ(Count, 12);
	EXPECT_EQ(Rate, 0.5f);
	EXPECT_TRUE(bOn);
	EXPECT_FALSE(bOff);

	int32 Untouched = 7;
	float UntouchedFloat = 7.0f;
	bool bUntouched = true;
	EXPECT_FALSE(File.GetInt("S", "Word", Untouched));
	// An integer read of 0.5 is refused, not truncated to 0. The same three variables pass through
	// all the failing calls, so one stray write would show at the end.
	EXPECT_FALSE(File.GetInt("S", "Rate", Untouched));
	EXPECT_FALSE(File.GetFloat("S", "Word", UntouchedFloat));
	EXPECT_FALSE(File.GetBool("S", "Word", bUntouched));
	EXPECT_FALSE(File.GetInt("S", "Missing", Untouched));
	EXPECT_FALSE(File.GetInt("Missing", "Count", Untouched));
	EXPECT_EQ(Untouched, 7);
	EXPECT_EQ(UntouchedFloat, 7.0f);
	EXPECT_TRUE(bUntouched);
}

TEST(ConfigFileTest, RoundTripsThroughDisk)
{
	const FTempDirectory Directory("config-roundtrip");
	FConfigFile Original;
	// Holds quotes, commas and nested parentheses, yet it must come back character for character,
	// both as a single value and as an array element.
	const FString Struct = "(Name=\"A, B\",Value=3,Nested=(X=1,Y=2))";
	EXPECT_TRUE(Original.SetString("/Script/KRAGame.Settings", "Struct", Struct));
	EXPECT_TRUE(Original.SetString("/Script/KRAGame.Settings", "Padded", "  spaced  "));
	// Contains a quote, an open parenthesis and a line break. Written unescaped, it would be
	// refused as unbalanced or end the line early.
	EXPECT_TRUE(Original.SetString("/Script/KRAGame.Settings", "Tricky", "\"quoted\" and (unbalanced\nline"));
	EXPECT_TRUE(Original.SetString("/Script/KRAGame.Settings", "Empty", ""));
	EXPECT_TRUE(Original.SetInt("/Script/KRAGame.Settings", "Int", -42));
	// 0.1f has no exact decimal form of one digit, so the exact comparison after loading requires
	// text that maps back to the same float.
	EXPECT_TRUE(Original.SetFloat("/Script/KRAGame.Settings", "Float", 0.1f));
	EXPECT_TRUE(Original.SetBool("/Script/KRAGame.Settings", "Bool", true));
	// One appears twice, so the written form must not rely on + for the second copy, because
	// parsing would skip it as a duplicate.
	EXPECT_TRUE(Original.SetArray("Arrays", "Items", {"One", "Two", "One", Struct}));
	EXPECT_TRUE(Original.SetArray("Arrays", "Single", {"Alone"}));
	EXPECT_TRUE(Original.IsDirty());

	const FString Filename = Directory.File("Settings.ini");
	ASSERT_TRUE(Original.Write(Filename));
	FConfigFile Loaded;
	ASSERT_TRUE(Loaded.Read(Filename));

	EXPECT_STREQ(*Loaded.ToText(), *Original.ToText());
	EXPECT_STREQ(*GetStringOrEmpty(Loaded, "/Script/KRAGame.Settings", "Struct"), *Struct);
	EXPECT_STREQ(*GetStringOrEmpty(Loaded, "/Script/KRAGame.Settings", "Padded"), "  spaced  ");
	EXPECT_STREQ(*GetStringOrEmpty(Loaded, "/Script/KRAGame.Settings", "Tricky"), "\"quoted\" and (unbalanced\nline");
	int32 Int = 0;
	float Float = 0.0f;
	bool bBool = false;
	EXPECT_TRUE(Loaded.GetInt("/Script/KRAGame.Settings", "Int", Int));
	EXPECT_TRUE(Loaded.GetFloat("/Script/KRAGame.Settings", "Float", Float));
	EXPECT_TRUE(Loaded.GetBool("/Script/KRAGame.Settings", "Bool", bBool));
	EXPECT_EQ(Int, -42);
	EXPECT_EQ(Float, 0.1f);
	EXPECT_TRUE(bBool);
	EXPECT_STREQ(*JoinArray(Loaded, "Arrays", "Items"), *("One|Two|One|" + Struct));
	EXPECT_STREQ(*JoinArray(Loaded, "Arrays", "Single"), "Alone");
	// The directory holds just the final file, so writing must leave no helper file behind.
	EXPECT_EQ(Directory.ListFiles(), std::vector<std::string>{"Settings.ini"});
}

TEST(ConfigFileTest, EditsKeepKeysInPlace)
{
	FConfigFile File;
	ASSERT_TRUE(File.ParseText("[S]\nA=1\nB=2\nC=3\n"));
	// Lower-case b addresses the existing B. Its values change, but its place between the
	// neighbours and its original spelling stay, as the text below shows.
	EXPECT_TRUE(File.SetArray("S", "b", {"x", "y"}));
	EXPECT_TRUE(File.RemoveKey("S", "C"));
	EXPECT_FALSE(File.RemoveKey("S", "C"));
	EXPECT_TRUE(File.SetString("T", "New", "v"));
	EXPECT_STREQ(*File.ToText(), "[S]\nA=1\n+B=x\n+B=y\n\n[T]\nNew=v\n");
	EXPECT_TRUE(File.RemoveSection("T"));
	EXPECT_FALSE(File.DoesSectionExist("T"));
}

TEST(ConfigFileTest, SettersRefuseWhatCannotBeWrittenBack)
{
	struct FCase
	{
		const char* Section;
		const char* Key;
	};
	// Each name would read back as something else: a leading operator, comment sign or bracket
	// changes the meaning of the line, = moves the split between key and value, outer spaces would
	// be lost and a line break starts a new line.
	const FCase Cases[] = {
	    {"S", ""},    {"S", "+Key"}, {"S", "-Key"},      {"S", ".Key"}, {"S", "!Key"}, {"S", ";Key"},  {"S", "[Key"},
	    {"S", "A=B"}, {"S", " Key"}, {"S", "Key\nNext"}, {"", "Key"},   {" S", "Key"}, {"S\n", "Key"},
	};
	FConfigFile File;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		EXPECT_FALSE(File.SetString(Case.Section, Case.Key, "Value"));
	}
	// The explicit length keeps the NUL inside the string; building from the literal alone would
	// stop after the a.
	EXPECT_FALSE(File.SetString("S", "Key", FString(std::string("a\0b", 3))));
	// A refused call must not leave an empty section S behind or mark the file as changed.
	EXPECT_TRUE(File.IsEmpty());
	EXPECT_FALSE(File.IsDirty());
}

TEST(ConfigFileTest, DamagedInputIsRefusedAndLeavesTheFileEmpty)
{
	std::string RandomBytes;
	// A fixed seed gives the same bytes on each run, so a failure can be repeated. The shift keeps
	// the top 8 of 32 bits, one byte per draw.
	FRandomStream Stream(20240601);
	for (int32 Index = 0; Index < 4096; ++Index)
	{
		RandomBytes += static_cast<char>(Stream.GetUnsignedInt() >> 24);
	}
	struct FCase
	{
		const char* Name;
		std::string Text;
	};
	const FCase Cases[] = {
	    {"NUL byte", std::string("[S]\nKey=Va\0lue\n", 15)}, {"unterminated section", "[Section\nKey=Value\n"},
	    {"empty section name", "[ ]\nKey=Value\n"},          {"line without equals", "[S]\nKeyWithoutEquals\n"},
	    {"key before any section", "Key=Value\n[S]\n"},      {"unbalanced parentheses", "[S]\nKey=(A=1\n"},
	    {"closing parenthesis first", "[S]\nKey=)A=1(\n"},   {"unterminated quote", "[S]\nKey=\"open\n"},
	    {"text after a quoted value", "[S]\nKey=\"a\" b\n"}, {"empty key", "[S]\n=Value\n"},
	    {"operator without key", "[S]\n+=Value\n"},          {"random bytes", RandomBytes},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FConfigFile File;
		// Valid content is loaded first, so the test shows that a failed parse clears the old data
		// and does not merely add nothing.
		ASSERT_TRUE(File.ParseText("[Old]\nKey=Value\n"));
		EXPECT_FALSE(File.ParseText(FString(Case.Text)));
		EXPECT_TRUE(File.IsEmpty());
		EXPECT_FALSE(File.DoesSectionExist("Old"));
	}
}

TEST(ConfigFileTest, ReadRefusesMissingAndDamagedFiles)
{
	const FTempDirectory Directory("config-read");
	FConfigFile File;
	EXPECT_FALSE(File.Read(Directory.File("Missing.ini")));
	// A directory exists under this path but is no regular file, so reading it has to fail as
	// well.
	EXPECT_FALSE(File.Read(FString(Directory.GetPath().string())));
	// A FIFO under the name would block a plain open.
	const FString Fifo = Directory.File("Fifo.ini");
	ASSERT_EQ(::mkfifo(*Fifo, 0600), 0);
	EXPECT_FALSE(File.Read(Fifo));

	const FString Damaged = Directory.File("Damaged.ini");
	// Both lines are well formed and just the two trailing NULs are wrong. The length of 10 counts
	// 8 characters of text plus those two.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(std::string("[S]\nA=1\n\0\0", 10)), *Damaged));
	EXPECT_FALSE(File.Read(Damaged));
	EXPECT_TRUE(File.IsEmpty());
}

TEST(ConfigFileTest, FailedWriteLeavesThePreviousFileIntact)
{
	const FTempDirectory Directory("config-write");
	const FString Filename = Directory.File("Keep.ini");
	FConfigFile Good;
	ASSERT_TRUE(Good.SetString("S", "Key", "Good"));
	ASSERT_TRUE(Good.Write(Filename));
	const FString GoodText = LoadText(Filename);

	FConfigFile Newer;
	ASSERT_TRUE(Newer.SetString("S", "Key", "A value longer than the file size limit below"));
	// Two ways for the parent to be unusable: it does not exist, or it is itself a regular file.
	EXPECT_FALSE(Newer.Write(Directory.File("Missing/Keep.ini")));
	EXPECT_FALSE(Newer.Write(Directory.File("Keep.ini/Nested.ini")));
	{
		// The text is longer than 8 bytes, so the write fails partway. Writing straight into
		// Keep.ini would have damaged it by then, which the comparison below would reveal.
		const FScopedFileSizeLimit Limit(8);
		EXPECT_FALSE(Newer.Write(Filename));
	}
	EXPECT_STREQ(*LoadText(Filename), *GoodText);
	EXPECT_EQ(Directory.ListFiles(), std::vector<std::string>{"Keep.ini"});

	// Permissions do not bind the superuser, so this part only holds for other users.
	if (::geteuid() != 0)
	{
		// Without write permission on the directory, no entry can be created or renamed inside it,
		// while the old file can still be read for the comparison.
		std::filesystem::permissions(Directory.GetPath(),
		                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
		EXPECT_FALSE(Newer.Write(Filename));
		EXPECT_STREQ(*LoadText(Filename), *GoodText);
	}
}
