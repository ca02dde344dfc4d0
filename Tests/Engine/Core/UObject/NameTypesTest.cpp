/*
 * Checks how a name splits into a base and a number, and how names compare. The stored number is
 * the written suffix plus one, which leaves 0 to mean no suffix, so Bullet_0 and Bullet stay
 * different names. A suffix is split off only where base and number spell the same text again.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
struct FSpellingCase
{
	const char* Text;
	const char* Base;
	int32 Number;
};
} // namespace

TEST(NameTypesTest, SplitsOnlySuffixesThatReadBackTheSame)
{
	// A leading zero, an empty base or a trailing letter keeps the text whole. 999999999 is split
	// off and stored as 1000000000, while the ten-digit 1234567890 stays in the base although it
	// would fit an int32.
	const FSpellingCase Cases[] = {
	    {"Bullet_7", "Bullet", 8},
	    {"Bullet_0", "Bullet", 1},
	    {"Bullet", "Bullet", 0},
	    {"Bullet_07", "Bullet_07", 0},
	    {"Bullet_", "Bullet_", 0},
	    {"_5", "_5", 0},
	    {"Bullet_7x", "Bullet_7x", 0},
	    {"Level_Instance_12", "Level_Instance", 13},
	    {"Big_1234567890", "Big_1234567890", 0},
	    {"Big_999999999", "Big", 1000000000},
	};
	for (const FSpellingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FName Name(Case.Text);
		EXPECT_EQ(Name.ToString(), FString(Case.Text));
		EXPECT_EQ(Name.GetNumber(), Case.Number);
		EXPECT_EQ(Name.GetComparisonIndex(), FName(Case.Base).GetComparisonIndex());
		EXPECT_EQ(Name, FName(FName(Case.Base), Case.Number));
	}
}

TEST(NameTypesTest, NumberedNamesCompareByBaseAndNumber)
{
	EXPECT_EQ(FName("bullet_3"), FName("Bullet_3"));
	EXPECT_NE(FName("Bullet_3"), FName("Bullet_4"));
	EXPECT_NE(FName("Bullet_1"), FName("Bullet_01"));
	EXPECT_NE(FName("Bullet_0"), FName("Bullet"));
	EXPECT_NE(GetTypeHash(FName("Bullet_3")), GetTypeHash(FName("Bullet_4")));
	// Lexical, as the spelled names sort.
	EXPECT_LT(FName("Bullet_10"), FName("Bullet_9"));
	EXPECT_FALSE(FName("Bullet_9") < FName("Bullet_9"));
}

TEST(NameTypesTest, NoneIsOnlyTheNameWithoutBaseOrNumber)
{
	EXPECT_TRUE(FName("").IsNone());
	EXPECT_TRUE(FName("none").IsNone());
	// The base is the same as that of None, but the number is 3, so this is a real name.
	EXPECT_FALSE(FName("None_2").IsNone());
	EXPECT_EQ(FName("None_2").ToString(), FString("None_2"));
}
