#include "Misc/CommandLine.h"

#include <gtest/gtest.h>

namespace
{
// Sets the command line for one test and puts the previous one back.
class CommandLineTest : public testing::Test
{
protected:
	void TearDown() override { FCommandLine::Set(Saved); }

	const TArray<FString> Saved = FCommandLine::GetArguments();
};
} // namespace

TEST_F(CommandLineTest, KeepsEachArgumentAsReceived)
{
	// As a shell hands them over: its own quotes are gone, quotes of the value itself are still there.
	FCommandLine::Set({TEXT("-SavedDir=/tmp/a\"b"), TEXT("-Seed=7"),
	                   TEXT("-ExecCmds=say \"hi, ggs.NumPointsToDeduct 3"), TEXT("Map=Floor 1"), TEXT("-FixedFPS=30")});
	const struct
	{
		const char* Name;
		bool bFound;
		const char* Expected;
	} Cases[] = {
	    {"SavedDir", true, "/tmp/a\"b"},
	    {"Seed", true, "7"},
	    {"seed", true, "7"},
	    {"-Seed=", true, "7"},
	    {"ExecCmds", true, "say \"hi, ggs.NumPointsToDeduct 3"},
	    {"Map", true, "Floor 1"},
	    {"FixedFPS", true, "30"},
	    {"Fixed", false, ""},
	    {"FPS", false, ""},
	    {"", false, ""},
	    {"-", false, ""},
	    {"=", false, ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Value = TEXT("untouched");
		EXPECT_EQ(FCommandLine::Value(Case.Name, Value), Case.bFound);
		EXPECT_STREQ(*Value, Case.bFound ? Case.Expected : "untouched");
	}
	EXPECT_STREQ(FCommandLine::Get(),
	             "-SavedDir=/tmp/a\"b -Seed=7 -ExecCmds=say \"hi, ggs.NumPointsToDeduct 3 Map=Floor 1 -FixedFPS=30");
}

TEST_F(CommandLineTest, TheFirstOfARepeatedSwitchCounts)
{
	FCommandLine::Set({TEXT("-Seed=1"), TEXT("-Seed=2"), TEXT("-Seed")});
	FString Value;
	EXPECT_TRUE(FCommandLine::Value(TEXT("Seed"), Value));
	EXPECT_STREQ(*Value, "1");
	FCommandLine::Set({});
	EXPECT_FALSE(FCommandLine::Value(TEXT("Seed"), Value));
	EXPECT_STREQ(FCommandLine::Get(), "");
}
