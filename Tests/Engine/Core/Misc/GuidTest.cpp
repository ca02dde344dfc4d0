/*
 * Checks how GUIDs are generated, written as text, read back, ordered and hashed. The fixed sample
 * serves both as the expected result of a good parse and as the prior content that a refused parse
 * must leave alone. The seed is set through static calls and affects later NewGuid calls, so the
 * test that sets it clears it before it ends.
 */
#include "Misc/Guid.h"

#include <gtest/gtest.h>

namespace
{
const FGuid Sample(0x01234567u, 0x89ABCDEFu, 0xDEADBEEFu, 0x0BADF00Du);
}

TEST(GuidTest, DeterministicSeedReplaysTheSameSequence)
{
	FGuid::SetDeterministicSeed(42);
	const FGuid First[3] = {FGuid::NewGuid(), FGuid::NewGuid(), FGuid::NewGuid()};
	FGuid::SetDeterministicSeed(42);
	const FGuid Again[3] = {FGuid::NewGuid(), FGuid::NewGuid(), FGuid::NewGuid()};
	// Another seed must start another sequence, so its first GUID is compared with the first one
	// made under 42.
	FGuid::SetDeterministicSeed(43);
	const FGuid Other = FGuid::NewGuid();
	FGuid::ClearDeterministicSeed();

	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_TRUE(First[Index].IsValid());
		EXPECT_EQ(First[Index], Again[Index]);
	}
	EXPECT_NE(First[0], First[1]);
	EXPECT_NE(First[0], Other);
}

TEST(GuidTest, PlatformGuidsAreValidAndDistinct)
{
	const FGuid First = FGuid::NewGuid();
	const FGuid Second = FGuid::NewGuid();
	EXPECT_TRUE(First.IsValid());
	EXPECT_NE(First, Second);
}

TEST(GuidTest, FormatsAndParsesBothForms)
{
	EXPECT_STREQ(*Sample.ToString(), "0123456789ABCDEFDEADBEEF0BADF00D");
	EXPECT_STREQ(*Sample.ToString(EGuidFormats::DigitsWithHyphens), "01234567-89AB-CDEF-DEAD-BEEF0BADF00D");

	for (const TCHAR* Text : {"0123456789ABCDEFDEADBEEF0BADF00D", "0123456789abcdefdeadbeef0badf00d",
	                          "01234567-89AB-CDEF-DEAD-BEEF0BADF00D"})
	{
		SCOPED_TRACE(Text);
		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Text, Parsed));
		EXPECT_EQ(Parsed, Sample);
	}
}

TEST(GuidTest, ParseRefusesBadText)
{
	// Near misses: 31 and 33 digits, a G among the digits, a space in place of the first digit,
	// hyphens one place off, and zeros where the hyphens belong.
	const TCHAR* const BadTexts[] = {
	    "",
	    "not a guid",
	    "0123456789ABCDEFDEADBEEF0BADF00",
	    "0123456789ABCDEFDEADBEEF0BADF00D0",
	    "0123456789ABCDEFDEADBEEF0BADF0G0",
	    " 123456789ABCDEFDEADBEEF0BADF00D",
	    "012345678-9AB-CDEF-DEAD-BEEF0BADF00D",
	    "01234567-89AB-CDEF-DEAD-BEEF0BADF0-D",
	    "01234567089AB0CDEF0DEAD0BEEF0BADF00D",
	    "{0123456789ABCDEFDEADBEEF0BADF00D}",
	};
	for (const TCHAR* Text : BadTexts)
	{
		SCOPED_TRACE(Text);
		// Starts from a valid GUID, so a parser that writes fields before it meets the bad
		// character is caught.
		FGuid Parsed = Sample;
		EXPECT_FALSE(FGuid::Parse(Text, Parsed));
		EXPECT_EQ(Parsed, Sample);
	}
}

TEST(GuidTest, ValidityOrderAndHash)
{
	FGuid Guid = Sample;
	EXPECT_TRUE(Guid.IsValid());
	Guid.Invalidate();
	EXPECT_FALSE(Guid.IsValid());
	EXPECT_EQ(Guid, FGuid());

	EXPECT_TRUE(FGuid(1, 0, 0, 0) < FGuid(1, 0, 0, 1));
	// The first field outweighs the rest: 0 against 1 decides, although 9, 9, 9 is larger than 0,
	// 0, 0.
	EXPECT_TRUE(FGuid(0, 9, 9, 9) < FGuid(1, 0, 0, 0));
	EXPECT_FALSE(Sample < Sample);
	EXPECT_EQ(GetTypeHash(Sample), GetTypeHash(FGuid(Sample.A, Sample.B, Sample.C, Sample.D)));
	// The same four numbers in reverse, so a hash that merely added or xored the fields would
	// fail.
	EXPECT_NE(GetTypeHash(FGuid(1, 2, 3, 4)), GetTypeHash(FGuid(4, 3, 2, 1)));
}
