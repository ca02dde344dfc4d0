/*
 * Checks the reading of command line text: values after a key, as strings and as typed numbers and
 * flags, bare switches, and words taken one by one. The table tests put the stream and the key in
 * the trace, so a failure names its row. When a value is missing or does not fit the type, the
 * call must return false and leave the caller's variable as it was, which is why outputs are
 * preset to recognisable values.
 */
#include "Misc/Parse.h"

#include "Containers/Array.h"

#include <gtest/gtest.h>

TEST(ParseTest, ValueFindsWholeSwitchesOutsideQuotes)
{
	struct FCase
	{
		const char* Stream;
		const char* Match;
		bool bFound;
		const char* Expected;
	};
	// The key may bring its own dash or equals sign, and case is ignored. It must match from the
	// start of a switch: in "-MaxSeed=5 -Seed=3" the Seed inside MaxSeed is passed over and 3 is
	// returned. An empty value still counts as found, but a switch without an equals sign does
	// not.
	const FCase Cases[] = {
	    {"-Seed=42 -Fast", "Seed", true, "42"},
	    {"-Seed=42 -Fast", "Seed=", true, "42"},
	    {"-Seed=42 -Fast", "-seed=", true, "42"},
	    {"-MaxSeed=5 -Seed=3", "Seed", true, "3"},
	    {"Map=Level1 -Fast", "map", true, "Level1"},
	    {"-ExecCmds=\"a, b\" -Fast", "ExecCmds", true, "a, b"},
	    {"-SavedDir=/tmp/x", "SavedDir", true, "/tmp/x"},
	    {"-Empty= -Fast", "Empty", true, ""},
	    {"-Name=\"Seed=9\"", "Seed", false, ""},
	    {"-ExecCmds=\"x -Seed=9\"", "Seed", false, ""},
	    {"-Other=1", "Seed", false, ""},
	    {"-Seed", "Seed", false, ""},
	    {"", "Seed", false, ""},
	    {"-Seed=1", "", false, ""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Stream << " / " << Case.Match);
		FString Value = "untouched";
		EXPECT_EQ(FParse::Value(Case.Stream, Case.Match, Value), Case.bFound);
		EXPECT_STREQ(*Value, Case.bFound ? Case.Expected : "untouched");
	}
}

TEST(ParseTest, TypedValuesRefuseWhatDoesNotReadAsTheirType)
{
	const TCHAR* const Stream = TEXT("-Seed=42 -Big=3000000000 -Neg=-7 -Rate=0.25 -On=true -Off=0 -Word=abc");
	int32 Int = 0;
	uint32 Unsigned = 0;
	uint64 Wide = 0;
	float Float = 0.0f;
	// Both flags start as the opposite of what is expected, so a call that returned true without
	// writing would show.
	bool bOn = false;
	bool bOff = true;
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Seed="), Int));
	EXPECT_EQ(Int, 42);
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Neg="), Int));
	EXPECT_EQ(Int, -7);
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Big="), Unsigned));
	EXPECT_EQ(Unsigned, 3000000000u);
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Big="), Wide));
	EXPECT_EQ(Wide, 3000000000ull);
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Rate="), Float));
	EXPECT_EQ(Float, 0.25f);
	EXPECT_TRUE(FParse::Value(Stream, TEXT("On="), bOn));
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Off="), bOff));
	EXPECT_TRUE(bOn);
	EXPECT_FALSE(bOff);

	Int = 5;
	Unsigned = 5;
	Float = 5.0f;
	bOn = true;
	// 3000000000 is above the int32 maximum of 2147483647, so the text that fits a uint32 must be
	// refused here, not wrapped to a negative number.
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Big="), Int));
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Word="), Int));
	// A negative number is refused for an unsigned target; wrapped, -7 would become 4294967289.
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Neg="), Unsigned));
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Word="), Float));
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Word="), bOn));
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Missing="), Int));
	EXPECT_EQ(Int, 5);
	EXPECT_EQ(Unsigned, 5u);
	EXPECT_EQ(Float, 5.0f);
	EXPECT_TRUE(bOn);
}

TEST(ParseTest, ParamMatchesWholeSwitchesOnly)
{
	struct FCase
	{
		const char* Stream;
		const char* Param;
		bool bFound;
	};
	// The dash is required and the match must reach the end of the switch, so -Faster does not
	// count as -Fast, and -Seed=1 is a value, not a bare switch.
	const FCase Cases[] = {
	    {"-Fast -Seed=1", "Fast", true},
	    {"-Seed=1 -FAST", "fast", true},
	    {"-Faster", "Fast", false},
	    {"-Seed=1", "Seed", false},
	    {"Fast", "Fast", false},
	    {"-ExecCmds=\"-Fast\"", "Fast", false},
	    {"", "Fast", false},
	    {"-Fast", "", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Stream << " / " << Case.Param);
		EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bFound);
	}
}

TEST(ParseTest, TokenReadsUnquotedWords)
{
	const TCHAR* Cursor = TEXT("  one \"two words\"\tthree ");
	TArray<FString> Tokens;
	// Token moves Cursor past each word it reads and returns false once only blanks are left,
	// which ends the loop.
	for (FString Token; FParse::Token(Cursor, Token);)
	{
		Tokens.Add(Token);
	}
	ASSERT_EQ(Tokens.Num(), 3);
	EXPECT_STREQ(*Tokens[0], "one");
	EXPECT_STREQ(*Tokens[1], "two words");
	EXPECT_STREQ(*Tokens[2], "three");
}
