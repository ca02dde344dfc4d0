/*
 * Tests the parenthesised struct syntax used for config values: splitting text into fields,
 * formatting fields back into text, and the quoting and balance helpers. Parse fills a map for
 * lookup by name, while ParseOrdered keeps the order of the fields. Nested structs come back as
 * raw text, so callers parse them one level at a time.
 */
#include "Misc/ConfigStructValue.h"

#include <gtest/gtest.h>

TEST(ConfigStructValueTest, ParsesNestingAndQuotedCommas)
{
	TMap<FString, FString> Fields;
	ASSERT_TRUE(FConfigStructValue::Parse(
	    " (Name=\"Ann, (the) \\\"First\\\"\", Value = 3 ,Nested=(X=1,Y=(Z=\"a,b\")),Empty=,Blank=\"\") ", Fields));
	ASSERT_EQ(Fields.Num(), 5);
	EXPECT_STREQ(*Fields.FindRef("Name"), "Ann, (the) \"First\"");
	EXPECT_STREQ(*Fields.FindRef("value"), "3");
	// Quotes inside a nested value are kept, unlike those around a plain one, because the text is
	// parsed again below and "a,b" would otherwise split at its comma.
	EXPECT_STREQ(*Fields.FindRef("Nested"), "(X=1,Y=(Z=\"a,b\"))");
	EXPECT_TRUE(Fields.FindRef("Empty").IsEmpty());
	EXPECT_TRUE(Fields.FindRef("Blank").IsEmpty());

	TMap<FString, FString> Nested;
	ASSERT_TRUE(FConfigStructValue::Parse(Fields.FindRef("Nested"), Nested));
	EXPECT_STREQ(*Nested.FindRef("X"), "1");
	TMap<FString, FString> Inner;
	ASSERT_TRUE(FConfigStructValue::Parse(Nested.FindRef("Y"), Inner));
	EXPECT_STREQ(*Inner.FindRef("Z"), "a,b");

	TArray<TPair<FString, FString>> None;
	// Empty parentheses are a valid struct with no fields, whereas empty text is refused in the
	// next test.
	EXPECT_TRUE(FConfigStructValue::ParseOrdered("( )", None));
	EXPECT_TRUE(None.IsEmpty());
}

TEST(ConfigStructValueTest, RefusesMalformedText)
{
	const TCHAR* const BadTexts[] = {
	    "",    "A=1",        "(A=1",     "(A=1))",        "(A=1)(B=2)", "(A=1,)",   "(,A=1)",     "(=1)",
	    "(A)", "(A=\"open)", "(A=x\"y)", "(A=1)trailing", "(\"A\"=1)",  "(A=(B=1)", "(A=\"x\"y)",
	};
	for (const TCHAR* Text : BadTexts)
	{
		SCOPED_TRACE(Text);
		TMap<FString, FString> Fields;
		// A field present beforehand shows that a failed parse neither clears the map nor adds the
		// fields it had already read.
		Fields.Add("Kept", "Yes");
		EXPECT_FALSE(FConfigStructValue::Parse(Text, Fields));
		EXPECT_EQ(Fields.Num(), 1);
	}
}

TEST(ConfigStructValueTest, FormatReadsBackAsTheSameFields)
{
	const TArray<TPair<FString, FString>> Fields = {
	    {"Plain", "Jump_2.5"},      {"Spaced", "two words"}, {"Commas", "a,b"},       {"Quotes", "say \"hi\""},
	    {"Path", "C:\\Games\\Kra"}, {"Nested", "(X=1,Y=2)"}, {"Unbalanced", "(open"}, {"Empty", ""},
	};
	// Plain words and balanced nested structs are written bare, while a space forces quotes.
	// Quoting the nested value would turn it into an ordinary string.
	const FString Text = FConfigStructValue::Format(Fields);
	EXPECT_TRUE(Text.StartsWith("(Plain=Jump_2.5,Spaced=\"two words\","));
	EXPECT_TRUE(Text.Contains(",Nested=(X=1,Y=2),"));

	TArray<TPair<FString, FString>> Parsed;
	ASSERT_TRUE(FConfigStructValue::ParseOrdered(Text, Parsed));
	ASSERT_EQ(Parsed.Num(), Fields.Num());
	for (int32 Index = 0; Index < Fields.Num(); ++Index)
	{
		SCOPED_TRACE(*Fields[Index].Key);
		EXPECT_STREQ(*Parsed[Index].Key, *Fields[Index].Key);
		EXPECT_STREQ(*Parsed[Index].Value, *Fields[Index].Value);
	}
}

TEST(ConfigStructValueTest, QuotesAndBalance)
{
	FString Text;
	EXPECT_TRUE(FConfigStructValue::UnquoteString(FConfigStructValue::QuoteString("a\"b\\c\nd\te"), Text));
	EXPECT_STREQ(*Text, "a\"b\\c\nd\te");
	EXPECT_STREQ(*FConfigStructValue::QuoteString("a\"b"), "\"a\\\"b\"");
	EXPECT_FALSE(FConfigStructValue::UnquoteString("\"abc", Text));
	EXPECT_FALSE(FConfigStructValue::UnquoteString("abc\"", Text));
	EXPECT_FALSE(FConfigStructValue::UnquoteString("\"a\" \"b\"", Text));

	// A quote that is never closed does no harm when there are no parentheses. Parentheses inside
	// quotes are not counted, so the next text balances and the one after lacks its closer. The
	// last has equal counts but closes before it opens.
	EXPECT_TRUE(FConfigStructValue::HasBalancedParentheses("5\" tall"));
	EXPECT_TRUE(FConfigStructValue::HasBalancedParentheses("(A=\")\")"));
	EXPECT_FALSE(FConfigStructValue::HasBalancedParentheses("(A=\")\""));
	EXPECT_FALSE(FConfigStructValue::HasBalancedParentheses(")("));
}
