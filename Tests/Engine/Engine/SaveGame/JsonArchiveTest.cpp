/*
 * Turns run saves into JSON text and back, and checks what survives, what is skipped and what is
 * refused as a whole. Writing goes through WriteOut and reading through ReadInto, which fills a
 * freshly made save, so a field the reader passes over shows up as its default. The tests rest on
 * two levels of failure: an unusable entry costs just its own field, while text that is not a
 * proper document makes the reader invalid and leaves the whole save at its defaults. Headers are
 * checked directly on the archives, because they sit outside the save's fields.
 */
#include "SaveGameTestTypes.h"

#include "Serialization/JsonReaderArchive.h"
#include "Serialization/JsonWriterArchive.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The entries are pasted in unescaped, so the caller must pass JSON members: "Floor": 3 gives
// {"Properties": {"Floor": 3}}.
std::string Document(const std::string& Properties)
{
	return R"({"Properties": {)" + Properties + "}}";
}

// Does not report whether the reader accepted the text. Refused text still yields a save, holding
// its defaults, so callers that care must check IsValid on a reader of their own.
UTestRunSaveGame* ReadInto(const FString& Text)
{
	UTestRunSaveGame* Save = NewObject<UTestRunSaveGame>();
	FJsonReaderArchive Reader(Text);
	Save->Serialize(Reader);
	return Save;
}

FString WriteOut(UTestRunSaveGame& Save)
{
	FJsonWriterArchive Writer;
	Save.Serialize(Writer);
	return Writer.ToString();
}
} // namespace

TEST(JsonArchiveTest, RoundTripsEveryKindOfField)
{
	const struct
	{
		const char* Name;
		void (*Fill)(UTestRunSaveGame&);
	} Cases[] = {
	    {"Progress", &FillWithProgress},
	    {"Limits",
	     [](UTestRunSaveGame& Save)
	     {
		     Save.Floor = MIN_int32;
		     Save.Kills = std::numeric_limits<int64>::min();
		     Save.Health = std::numeric_limits<float>::max();
		     // The smallest positive double, which turns into zero if the text drops digits or
		     // exponent range.
		     Save.PlayTime = std::numeric_limits<double>::denorm_min();
		     // The length is spelled out because a plain literal would end at the nul: 3 + 1 + 6 =
		     // 10 bytes.
		     Save.PlayerName = FString(std::string("nul\0inside", 10));
		     Save.LastGun = NAME_None;
		     Save.BestRun = {MAX_int32, -1, -0.1f};
		     // An empty array has to be written too. Were it left out, the reader would keep the
		     // default guns and the saves would differ.
		     Save.UnlockedGuns.Reset();
	     }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UTestRunSaveGame* Written = NewObject<UTestRunSaveGame>();
		Case.Fill(*Written);
		const FString Text = WriteOut(*Written);
		// Checked apart from the comparison below, since ReadInto hides a refusal.
		EXPECT_TRUE(FJsonReaderArchive(Text).IsValid());
		ExpectSameSave(*ReadInto(Text), *Written);
	}
}

// One reader case. Properties is wrapped by Document, and Expect is a plain function pointer, so
// the lambdas given for it cannot capture anything.
struct FFieldCase
{
	const char* Name;
	const char* Properties;
	// Turns a default save into what reading the properties must give.
	void (*Expect)(UTestRunSaveGame&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const FFieldCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class JsonReaderFieldTest : public testing::TestWithParam<FFieldCase>
{
};

TEST_P(JsonReaderFieldTest, ReadsOnlyWellTypedFields)
{
	// Starting from defaults and comparing the whole save also catches an entry that spills into a
	// field it does not name.
	UTestRunSaveGame* Expected = NewObject<UTestRunSaveGame>();
	GetParam().Expect(*Expected);
	ExpectSameSave(*ReadInto(FString(Document(GetParam().Properties))), *Expected);
}

// The expectation for entries the reader must skip: the save stays as it was constructed.
void Unchanged(UTestRunSaveGame&) {}

// The number cases sit on both sides of each limit: 2147483647 loads into the int32 Floor, while
// 2147483648 is skipped rather than wrapped to a negative. The Float tag serves both widths, so
// 1e39 is too big for Health, whose float ends near 3.4e38, but fits PlayTime. Conversion goes one
// way: the integer 2 is accepted as a Float, but 3.0 is not accepted as an Int. The same rules
// hold inside a struct, where the untagged Floor is skipped and Score still loads.
INSTANTIATE_TEST_SUITE_P(
    JsonArchive, JsonReaderFieldTest,
    testing::Values(
        FFieldCase{"IntLoads", R"("Floor": {"Type": "Int", "Value": -12})", [](UTestRunSaveGame& S) { S.Floor = -12; }},
        FFieldCase{"IntAtInt32Max", R"("Floor": {"Type": "Int", "Value": 2147483647})",
                   [](UTestRunSaveGame& S) { S.Floor = MAX_int32; }},
        FFieldCase{"IntAboveInt32", R"("Floor": {"Type": "Int", "Value": 2147483648})", &Unchanged},
        FFieldCase{"IntBelowInt32", R"("Floor": {"Type": "Int", "Value": -2147483649})", &Unchanged},
        FFieldCase{"IntBeyondEveryInteger", R"("Floor": {"Type": "Int", "Value": 99999999999999999999})", &Unchanged},
        FFieldCase{"Int64AtMax", R"("Kills": {"Type": "Int", "Value": 9223372036854775807})",
                   [](UTestRunSaveGame& S) { S.Kills = std::numeric_limits<int64>::max(); }},
        FFieldCase{"Int64AboveMax", R"("Kills": {"Type": "Int", "Value": 9223372036854775808})", &Unchanged},
        FFieldCase{"IntWrittenAsReal", R"("Floor": {"Type": "Int", "Value": 3.0})", &Unchanged},
        FFieldCase{"IntWithStringValue", R"("Floor": {"Type": "Int", "Value": "3"})", &Unchanged},
        FFieldCase{"IntTaggedAsString", R"("Floor": {"Type": "String", "Value": "3"})", &Unchanged},
        FFieldCase{"FloatLoads", R"("Health": {"Type": "Float", "Value": 2.5})",
                   [](UTestRunSaveGame& S) { S.Health = 2.5f; }},
        FFieldCase{"FloatFromInteger", R"("Health": {"Type": "Float", "Value": 2})",
                   [](UTestRunSaveGame& S) { S.Health = 2.0f; }},
        FFieldCase{"FloatBeyondFloatRange", R"("Health": {"Type": "Float", "Value": 1e39})", &Unchanged},
        FFieldCase{"DoubleHoldsWhatFloatCannot", R"("PlayTime": {"Type": "Float", "Value": 1e39})",
                   [](UTestRunSaveGame& S) { S.PlayTime = 1e39; }},
        FFieldCase{"FloatTaggedAsInt", R"("Health": {"Type": "Int", "Value": 2})", &Unchanged},
        FFieldCase{"BoolLoads", R"("bHardcore": {"Type": "Bool", "Value": true})",
                   [](UTestRunSaveGame& S) { S.bHardcore = true; }},
        FFieldCase{"BoolFromNumber", R"("bHardcore": {"Type": "Bool", "Value": 1})", &Unchanged},
        FFieldCase{"StringLoads", R"("PlayerName": {"Type": "String", "Value": "Zed"})",
                   [](UTestRunSaveGame& S) { S.PlayerName = TEXT("Zed"); }},
        FFieldCase{"StringFromNumber", R"("PlayerName": {"Type": "String", "Value": 5})", &Unchanged},
        FFieldCase{"NameLoads", R"("LastGun": {"Type": "String", "Value": "Rifle"})",
                   [](UTestRunSaveGame& S) { S.LastGun = TEXT("Rifle"); }},
        FFieldCase{"EnumLoads", R"("Difficulty": {"Type": "Int", "Value": 0})",
                   [](UTestRunSaveGame& S) { S.Difficulty = ETestDifficulty::Easy; }},
        FFieldCase{"EnumOutOfRange", R"("Difficulty": {"Type": "Int", "Value": 300})", &Unchanged},
        FFieldCase{"StructReadsItsOwnFields",
                   R"("BestRun": {"Type": "Struct", "Value": {"Score": {"Type": "Int", "Value": 50}, "Floor": 2}})",
                   [](UTestRunSaveGame& S) { S.BestRun.Score = 50; }},
        FFieldCase{"StructThatIsNotAnObject", R"("BestRun": {"Type": "Struct", "Value": [1, 2]})", &Unchanged},
        FFieldCase{"StringArrayWithMistypedElement",
                   R"("UnlockedGuns": {"Type": "Array", "Value": [{"Type": "String", "Value": "A"},
						{"Type": "Int", "Value": 3}, {"Type": "String", "Value": "C"}]})",
                   [](UTestRunSaveGame& S) {
	                   // A bad element keeps its place as an empty string, so "C" stays at index 2
	                   // instead of sliding down to 1.
	                   S.UnlockedGuns = {TEXT("A"), FString(), TEXT("C")};
                   }},
        FFieldCase{"StructArrayWithMistypedElement",
                   R"("RecentRuns": {"Type": "Array", "Value": [
						{"Type": "Struct", "Value": {"Floor": {"Type": "Int", "Value": 2}}}, "junk",
						{"Type": "Struct", "Value": {"Floor": {"Type": "Int", "Value": 4}}}]})",
                   [](UTestRunSaveGame& S) {
	                   // The "junk" element becomes a default run in the middle, and fields
	                   // missing from the good elements are zero.
	                   S.RecentRuns = {{2, 0, 0.0f}, {}, {4, 0, 0.0f}};
                   }},
        FFieldCase{"ArrayThatIsNotAnArray", R"("UnlockedGuns": {"Type": "Array", "Value": {"0": "A"}})", &Unchanged},
        FFieldCase{"EntryWithoutTag", R"("Floor": 3)", &Unchanged},
        FFieldCase{"TagWithoutValue", R"("Floor": {"Type": "Int"})", &Unchanged},
        FFieldCase{"TypeThatIsNotAString", R"("Floor": {"Type": 1, "Value": 3})", &Unchanged},
        FFieldCase{"UnknownFieldIgnored", R"("Ammo": {"Type": "Int", "Value": 3})", &Unchanged}),
    [](const testing::TestParamInfo<FFieldCase>& Info) { return std::string(Info.param.Name); });

TEST(JsonArchiveTest, RefusesTextThatIsNotADocument)
{
	// A number beyond double range, such as 1e400, spoils the whole document, unlike 1e39 for a
	// float, which costs one field. The InvalidUtf8 text is an ordinary literal because a raw
	// string would keep \xff as four characters. DeepNesting would exhaust the stack of a parser
	// that recursed without a limit.
	const std::vector<std::pair<const char*, std::string>> Cases = {
	    {"Empty", ""},
	    {"Truncated", R"({"Properties": {"Floor": {"Type": "Int", "Val)"},
	    {"Array", "[1, 2]"},
	    {"String", R"("Properties")"},
	    {"Null", "null"},
	    {"NoFields", R"({"SaveGameClass": "/Script/X.Y"})"},
	    {"FieldsNotAnObject", R"({"Properties": [1]})"},
	    {"NumberBeyondEveryReal", Document(R"("PlayTime": {"Type": "Float", "Value": 1e400})")},
	    {"InvalidUtf8", Document("\"PlayerName\": {\"Type\": \"String\", \"Value\": \"\xff\xfe\"}")},
	    {"DeepNesting", std::string(200000, '[') + std::string(200000, ']')},
	};
	const UTestRunSaveGame* Defaults = GetDefault<UTestRunSaveGame>();
	for (const auto& [Name, Text] : Cases)
	{
		SCOPED_TRACE(Name);
		EXPECT_FALSE(FJsonReaderArchive(FString(Text)).IsValid());
		// Serializing from an invalid reader must be harmless and change nothing.
		ExpectSameSave(*ReadInto(FString(Text)), *Defaults);
	}
}

TEST(JsonArchiveTest, HeadersSitBesideTheFields)
{
	FJsonWriterArchive Writer;
	Writer.SetHeader(TEXT("SaveGameClass"), TEXT("/Script/Game.Save"));
	// This key is where the fields live, so taking it as a header would wipe them out. The Floor
	// read back below shows that it was ignored.
	Writer.SetHeader(TEXT("Properties"), TEXT("cannot replace the fields"));
	int32 Floor = 6;
	Writer.Value(TEXT("Floor"), Floor);

	FJsonReaderArchive Reader(Writer.ToString());
	ASSERT_TRUE(Reader.IsValid());
	FString Header;
	EXPECT_TRUE(Reader.GetHeader(TEXT("SaveGameClass"), Header));
	EXPECT_EQ(Header.ToStdString(), "/Script/Game.Save");
	EXPECT_FALSE(Reader.GetHeader(TEXT("Properties"), Header));
	EXPECT_FALSE(Reader.GetHeader(TEXT("Missing"), Header));
	int32 ReadFloor = 0;
	Reader.Value(TEXT("Floor"), ReadFloor);
	EXPECT_EQ(ReadFloor, 6);

	FJsonReaderArchive NumberHeader(FString(R"({"SaveGameClass": 5, "Properties": {}})"));
	// A known text shows that a failed GetHeader leaves its output alone.
	Header = TEXT("kept");
	EXPECT_FALSE(NumberHeader.GetHeader(TEXT("SaveGameClass"), Header));
	EXPECT_EQ(Header.ToStdString(), "kept");
}

TEST(JsonArchiveTest, WriterLeavesOutWhatJsonCannotHold)
{
	UTestRunSaveGame* Written = NewObject<UTestRunSaveGame>();
	// An ordinary value beside the bad ones, to show that they do not cost the rest of the save.
	Written->Floor = 9;
	// JSON has no form for NaN or infinity. Both fields are therefore expected back at their
	// defaults.
	Written->Health = std::numeric_limits<float>::quiet_NaN();
	Written->PlayTime = std::numeric_limits<double>::infinity();
	// The reader refuses a document with invalid UTF-8, so writing this byte as it stands would
	// lose the whole save.
	Written->PlayerName = FString("bad\xff");

	const UTestRunSaveGame* Read = ReadInto(WriteOut(*Written));
	EXPECT_EQ(Read->Floor, 9);
	EXPECT_EQ(Read->Health, GetDefault<UTestRunSaveGame>()->Health);
	EXPECT_EQ(Read->PlayTime, GetDefault<UTestRunSaveGame>()->PlayTime);
	// The byte that is not UTF-8 becomes the replacement character.
	EXPECT_EQ(Read->PlayerName.ToStdString(), "bad\xEF\xBF\xBD");
}
