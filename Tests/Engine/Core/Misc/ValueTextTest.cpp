/*
 * Checks the conversion between text and int32, float and bool values. One table feeds each text
 * to all three parsers, since a text may be valid for one type and not for another, and a refused
 * text must leave the output at its preset value. The float writer is then checked through the
 * parser: what it writes must read back as the identical float.
 */
#include "Misc/ValueText.h"

#include <gtest/gtest.h>

TEST(ValueTextTest, ReadsWholeValuesOnly)
{
	struct FCase
	{
		const char* Text;
		bool bInt;
		int32 Int;
		bool bFloat;
		float Float;
		bool bBool;
		bool Bool;
	};
	// Blanks around a value and a single leading sign are accepted. 2147483648 is one past the
	// int32 maximum, so it reads only as a float, and 1e99 is beyond the float range. Whole
	// numbers that fit an int32 also read as bools, false for zero.
	const FCase Cases[] = {
	    {"42", true, 42, true, 42.0f, true, true},      {" +7 ", true, 7, true, 7.0f, true, true},
	    {"-0", true, 0, true, -0.0f, true, false},      {"2147483648", false, 0, true, 2147483648.0f, false, false},
	    {"0.5", false, 0, true, 0.5f, false, false},    {"1e3", false, 0, true, 1000.0f, false, false},
	    {"True", false, 0, false, 0.0f, true, true},    {"off", false, 0, false, 0.0f, true, false},
	    {"12abc", false, 0, false, 0.0f, false, false}, {"+-1", false, 0, false, 0.0f, false, false},
	    {"inf", false, 0, false, 0.0f, false, false},   {"nan", false, 0, false, 0.0f, false, false},
	    {"1e99", false, 0, false, 0.0f, false, false},  {"", false, 0, false, 0.0f, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		int32 Int = 99;
		float Float = 99.0f;
		bool bValue = true;
		const bool bValueKept = Case.bBool ? Case.Bool : true;
		EXPECT_EQ(FValueText::TryParseInt32(Case.Text, Int), Case.bInt);
		EXPECT_EQ(Int, Case.bInt ? Case.Int : 99);
		EXPECT_EQ(FValueText::TryParseFloat(Case.Text, Float), Case.bFloat);
		EXPECT_EQ(Float, Case.bFloat ? Case.Float : 99.0f);
		EXPECT_EQ(FValueText::TryParseBool(Case.Text, bValue), Case.bBool);
		EXPECT_EQ(bValue, bValueKept);
	}
}

TEST(ValueTextTest, FloatsWriteShortAndReadBackExactly)
{
	EXPECT_STREQ(*FValueText::FromFloat(0.1f), "0.1");
	EXPECT_STREQ(*FValueText::FromFloat(2.0f), "2");
	EXPECT_STREQ(*FValueText::FromFloat(-1.5f), "-1.5");
	// Includes the largest finite float, 3.4028235e38, and values that need many digits to be told
	// from their neighbours.
	for (const float Value : {1.0e-7f, 3.4028235e38f, 0.333333343f, 123456.789f})
	{
		float ReadBack = 0.0f;
		ASSERT_TRUE(FValueText::TryParseFloat(FValueText::FromFloat(Value), ReadBack));
		EXPECT_EQ(ReadBack, Value);
	}
}
