#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, StoresAndExtendsTheCommandLine)
{
	const FString Saved = FCommandLine::Get();
	FCommandLine::Set(TEXT("-Seed=7"));
	FCommandLine::Append(TEXT(" -FixedFPS=30"));
	EXPECT_STREQ(FCommandLine::Get(), "-Seed=7 -FixedFPS=30");
	int32 Fps = 0;
	EXPECT_TRUE(FParse::Value(FCommandLine::Get(), TEXT("FixedFPS="), Fps));
	EXPECT_EQ(Fps, 30);
	FCommandLine::Set(nullptr);
	EXPECT_STREQ(FCommandLine::Get(), "");
	FCommandLine::Set(*Saved);
}
