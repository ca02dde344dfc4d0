#include "EngineLoop.h"

#include <gtest/gtest.h>

#include <limits>

TEST(EngineLoopTest, MaxSecondsBecomesAFrameCountThatNeverOverflows)
{
	constexpr float Step = 1.0f / 60.0f;
	constexpr uint64 Largest = std::numeric_limits<uint64>::max();
	const struct
	{
		const char* Name;
		float MaxSeconds;
		uint64 Expected;
	} Cases[] = {
	    {"NoLimit", 0.0f, 0},
	    {"Negative", -2.0f, 0},
	    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
	    {"TwoSeconds", 2.0f, 120},
	    {"RoundsDown", 1.4f * Step, 1},
	    {"RoundsUp", 2.6f * Step, 3},
	    {"HalfAFrame", 0.5f * Step, 1},
	    {"FarBelowAFrame", 0.001f, 1},
	    {"PastTheCounter", 1.0e18f, Largest},
	    {"LargestFloat", std::numeric_limits<float>::max(), Largest},
	    {"Infinite", std::numeric_limits<float>::infinity(), Largest},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FEngineLoop::GetFrameLimit(Case.MaxSeconds, Step), Case.Expected);
	}
}
