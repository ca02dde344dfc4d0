#include "BTTestFixture.h"

namespace
{
class BehaviorTreeServiceTest : public BTTestFixture
{
protected:
	// Root sequence with the service, over one task that ticks until the test ends.
	UBTTestService* BuildServiceTree(float Interval, float RandomDeviation)
	{
		UBTComposite_Sequence* Root = MakeRoot<UBTComposite_Sequence>();
		UBTTestService* Service = MakeNode<UBTTestService>(TEXT("S"));
		Service->Interval = Interval;
		Service->RandomDeviation = RandomDeviation;
		Root->AddService(Service);
		Root->AddChild(MakeTask(TEXT("A")));
		return Service;
	}
};

TEST_F(BehaviorTreeServiceTest, TicksOnItsIntervalBeforeTheActiveTask)
{
	UBTTestService* Service = BuildServiceTree(0.25f, 0.0f);
	StartAI();
	EXPECT_EQ(TakeLog(), "Relevant S, Execute A");
	TestWorld.StepFrames(14);
	EXPECT_TRUE(Service->TickTimes.IsEmpty());
	TakeLog();
	TestWorld.StepFrames(1);
	EXPECT_EQ(TakeLog(), "Service S 0.25, Tick A");
	TestWorld.StepFrames(15);
	ASSERT_EQ(Service->TickTimes.Num(), 2);
	EXPECT_NEAR(Service->TickTimes[1] - Service->TickTimes[0], 0.25f, 1.0e-4f);
}

TEST_F(BehaviorTreeServiceTest, DeviationDrawsEachIntervalWithinItsRange)
{
	UBTTestService* Service = BuildServiceTree(0.5f, 0.25f);
	StartAI();
	TestWorld.StepFrames(60 * 20);
	ASSERT_GE(Service->TickTimes.Num(), 14);
	TSet<int32> DistinctFrames;
	for (int32 Index = 1; Index < Service->TickTimes.Num(); ++Index)
	{
		const float Gap = Service->TickTimes[Index] - Service->TickTimes[Index - 1];
		// A tick waits for the first frame at or past its draw, so a gap may run one frame past the range.
		EXPECT_GE(Gap, 0.25f - FTestWorld::FrameStep);
		EXPECT_LE(Gap, 0.75f + FTestWorld::FrameStep);
		DistinctFrames.Add(FMath::RoundToInt(Gap / FTestWorld::FrameStep));
	}
	EXPECT_GT(DistinctFrames.Num(), 3) << "the intervals should vary";
}
} // namespace
