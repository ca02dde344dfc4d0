/*
 * Pins down when timers fire and what their handles report, by driving a timer manager with
 * hand-made frames. The fixture raises the global frame counter and ticks the manager with a
 * chosen time step, so a test decides exactly how far the clock moves. BeginFrame raises the
 * counter alone, which puts the test in the part of a frame before the manager ticks; timers set
 * there are pending until that tick. Most callbacks append a name to the log, so the order of
 * firing can be compared as a list.
 */
#include "TimerManager.h"

#include "CoreGlobals.h"
#include "CoreUObject.h"

#include <gtest/gtest.h>

// Counts the calls of its handlers, so object-bound timers can be checked and their object destroyed.
class UTimerTestTarget : public UObject
{
	DECLARE_CLASS_BODY(UTimerTestTarget, UObject)

public:
	void HandleTimer() { ++Calls; }
	void HandleOtherTimer() { ++OtherCalls; }

	int32 Calls = 0;
	int32 OtherCalls = 0;
};

IMPLEMENT_CLASS(UTimerTestTarget, "/Script/EngineTests")

namespace
{
constexpr float FrameStep = 1.f / 60.f;

class TimerManagerTest : public ::testing::Test
{
protected:
	// Starts in a frame whose timer phase is over, as game code running between frames would see it.
	void SetUp() override { AdvanceFrame(0.f); }

	void AdvanceFrame(float DeltaTime = FrameStep)
	{
		// The counter must rise before the tick: the manager goes by it to tell whether it has
		// already ticked in the current frame.
		++GFrameCounter;
		Timers.Tick(DeltaTime);
	}

	// The next frame's tick phase: the frame has begun but the manager has not ticked in it yet.
	void BeginFrame() { ++GFrameCounter; }

	// A timer that appends its name to the log when it fires.
	void SetLoggedTimer(FTimerHandle& Handle, const FString& Name, float Rate, bool bLoop = false,
	                    float FirstDelay = -1.f)
	{
		// The name is captured by value because the callback runs long after this call returns. A
		// negative first delay means the first call waits for the rate.
		Timers.SetTimer(
		    Handle, [this, Name] { Log.Add(Name); }, Rate, bLoop, FirstDelay);
	}

	UTimerTestTarget* NewTarget() { return NewObject<UTimerTestTarget>(); }

	FTimerManager Timers;
	TArray<FString> Log;
};

TEST_F(TimerManagerTest, TickAdvancesTheClockInDoublePrecision)
{
	const double Start = Timers.GetTime();
	for (int32 Frame = 0; Frame < 600; ++Frame)
	{
		AdvanceFrame();
	}
	// The clock is near 10 seconds here, where neighbouring floats lie about 1e-6 apart, so a
	// clock kept in float could not meet this tolerance.
	EXPECT_NEAR(Timers.GetTime() - Start, 600.0 * static_cast<double>(FrameStep), 1e-9);
}

TEST_F(TimerManagerTest, DueTimersFireByExpiryThenInSetOrder)
{
	FTimerHandle Handles[5];
	SetLoggedTimer(Handles[0], "late", 0.3f);
	SetLoggedTimer(Handles[1], "tie-first", 0.2f);
	SetLoggedTimer(Handles[2], "early", 0.1f);
	SetLoggedTimer(Handles[3], "tie-second", 0.2f);
	SetLoggedTimer(Handles[4], "not-yet", 0.5f);

	// Passes four of the five expiries at once. They must run by due time, not in the order they
	// were set, and the two at 0.2 keep their set order.
	AdvanceFrame(0.4f);
	EXPECT_EQ(Log, (TArray<FString>{"early", "tie-first", "tie-second", "late"}));
	// A one-shot timer is gone once it has fired.
	EXPECT_FALSE(Timers.TimerExists(Handles[0]));
	EXPECT_TRUE(Timers.TimerExists(Handles[4]));
}

TEST_F(TimerManagerTest, TimerFiresInTheFirstTickThatReachesItsExpiry)
{
	FTimerHandle Handle;
	// This delay and the steps below are exact in binary, so 0.125 + 0.0625 + 0.0625 lands
	// precisely on 0.25 with no rounding to hide an off-by-a-hair comparison.
	SetLoggedTimer(Handle, "fired", 0.25f);
	AdvanceFrame(0.125f);
	AdvanceFrame(0.0625f);
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.0625f);
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.1875f);
	// Exactly at the expiry counts as reached.
	AdvanceFrame(0.0625f);
	EXPECT_EQ(Log, (TArray<FString>{"fired"}));
}

TEST_F(TimerManagerTest, LoopingTimerMakesUpTheCallsOfALongFrameOnItsGrid)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "loop", 0.1f, true);
	// Covers the calls due at 0.1, 0.2 and 0.3. The next is due at 0.4, which leaves 0.05;
	// counting from the end of the frame would leave 0.1.
	AdvanceFrame(0.35f);
	EXPECT_EQ(Log.Num(), 3);
	EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.05f, 1e-5f);

	// The clock reaches 0.39, just short of the call at 0.4. The next step takes it to 0.41, which
	// fires that call and leaves 0.09 until 0.5.
	AdvanceFrame(0.04f);
	EXPECT_EQ(Log.Num(), 3);
	AdvanceFrame(0.02f);
	EXPECT_EQ(Log.Num(), 4);
	EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.09f, 1e-5f);
}

TEST_F(TimerManagerTest, MakeUpCallsInterleaveWithOtherTimersByExpiry)
{
	FTimerHandle Loop;
	FTimerHandle Once;
	SetLoggedTimer(Loop, "loop", 0.1f, true);
	SetLoggedTimer(Once, "once", 0.15f);
	// The calls fall due at 0.1, 0.15 and 0.2, so the second loop call must wait for the other
	// timer and not run straight after the first.
	AdvanceFrame(0.25f);
	EXPECT_EQ(Log, (TArray<FString>{"loop", "once", "loop"}));
}

TEST_F(TimerManagerTest, FirstDelayReplacesTheRateForTheFirstCallOnly)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "loop", 0.5f, true, 0.125f);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.125f);
	// The rate reads 0.5 even while the shorter first delay is running.
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(Handle), 0.5f);
	AdvanceFrame(0.125f);
	EXPECT_EQ(Log.Num(), 1);
	// After the first call the wait is a full rate again.
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.5f);
}

TEST_F(TimerManagerTest, TimerSetDuringTheTickPhaseCountsFromThisFramesTimerPhase)
{
	FTimerHandle Handle;
	BeginFrame();
	SetLoggedTimer(Handle, "fired", 0.25f);
	EXPECT_TRUE(Timers.IsTimerPending(Handle));
	EXPECT_TRUE(Timers.IsTimerActive(Handle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);

	// The advance of the frame it was set in does not count towards its delay.
	Timers.Tick(0.25f);
	// The tick turned the pending timer into an active one, with its whole delay still ahead.
	EXPECT_FALSE(Timers.IsTimerPending(Handle));
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	AdvanceFrame(0.25f);
	EXPECT_EQ(Log, (TArray<FString>{"fired"}));
}

TEST_F(TimerManagerTest, TimerSetAfterTheTimerPhaseCountsFromTheCurrentClock)
{
	FTimerHandle Handle;
	// SetUp has already ticked in this frame, so the timer starts from the current clock and the
	// whole next advance counts towards it.
	SetLoggedTimer(Handle, "fired", 0.25f);
	EXPECT_FALSE(Timers.IsTimerPending(Handle));
	AdvanceFrame(0.25f);
	EXPECT_EQ(Log, (TArray<FString>{"fired"}));
}

TEST_F(TimerManagerTest, NextTickTimerFiresInTheNextFrameWhenSetBeforeOrDuringTheTimerPhase)
{
	BeginFrame();
	Timers.SetTimerForNextTick([this] { Log.Add("set-before"); });
	FTimerHandle Trigger;
	// The zero first delay makes this timer due in the tick below, so the inner one is set while
	// the timer phase is running. The rate itself must be above zero, or the call would only clear
	// the handle.
	Timers.SetTimer(
	    Trigger, [this] { Timers.SetTimerForNextTick([this] { Log.Add("set-during"); }); }, 0.01f, false, 0.f);
	Timers.Tick(FrameStep);
	EXPECT_TRUE(Log.IsEmpty());

	AdvanceFrame();
	EXPECT_EQ(Log, (TArray<FString>{"set-before", "set-during"}));
}

TEST_F(TimerManagerTest, NextTickTimerSetBetweenFramesFiresInTheNextFrame)
{
	UTimerTestTarget* Target = NewTarget();
	const FTimerHandle Handle = Timers.SetTimerForNextTick(Target, &UTimerTestTarget::HandleTimer);
	EXPECT_TRUE(Timers.IsTimerPending(Handle));
	// Ticks again without a new frame. The counter has not moved, so this is not yet the next
	// frame and nothing may fire.
	Timers.Tick(0.f);
	EXPECT_EQ(Target->Calls, 0);
	// A zero step is enough: a next-tick timer waits for a frame, not for time to pass.
	AdvanceFrame(0.f);
	EXPECT_EQ(Target->Calls, 1);
	EXPECT_FALSE(Timers.TimerExists(Handle));
}

TEST_F(TimerManagerTest, TimerSetFromACallbackNeverFiresInTheSameTick)
{
	FTimerHandle Outer;
	FTimerHandle Inner;
	Timers.SetTimer(
	    Outer,
	    [this, &Inner]
	    {
		    Log.Add("outer");
		    // Positive, so it is a valid rate, but too small to change a double clock near 1. The
		    // inner timer is therefore due at once, and only the rule against firing in the same
		    // tick holds it back.
		    SetLoggedTimer(Inner, "inner", 1e-30f);
	    },
	    0.1f, false);
	AdvanceFrame(1.f);
	EXPECT_EQ(Log, (TArray<FString>{"outer"}));
	EXPECT_TRUE(Timers.IsTimerActive(Inner));
	AdvanceFrame(0.f);
	EXPECT_EQ(Log, (TArray<FString>{"outer", "inner"}));
}

TEST_F(TimerManagerTest, ExecutingTimerReadsZeroRemainingAndMayReArmItsHandle)
{
	FTimerHandle Handle;
	// Starts at a value that is neither the expected 0 nor the -1 given for unknown timers, so a
	// callback that did not run shows.
	float RemainingInside = -2.f;
	bool bExistedInside = true;
	Timers.SetTimer(
	    Handle,
	    [&]
	    {
		    RemainingInside = Timers.GetTimerRemaining(Handle);
		    // A one-shot timer no longer exists while its own callback runs, though its remaining
		    // time reads zero.
		    bExistedInside = Timers.TimerExists(Handle);
		    Log.Add("first");
		    SetLoggedTimer(Handle, "re-armed", 0.5f);
	    },
	    0.1f, false);
	// Copied before the callback runs, because re-arming overwrites the handle with a new one.
	const FTimerHandle FirstHandle = Handle;
	AdvanceFrame(0.1f);

	EXPECT_EQ(RemainingInside, 0.f);
	EXPECT_FALSE(bExistedInside);
	EXPECT_FALSE(Handle == FirstHandle);
	EXPECT_FALSE(Timers.TimerExists(FirstHandle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(Handle), 0.5f);
	AdvanceFrame(0.5f);
	EXPECT_EQ(Log, (TArray<FString>{"first", "re-armed"}));
}

TEST_F(TimerManagerTest, LoopingTimerReArmedOrClearedFromItsCallbackFollowsThatChange)
{
	struct FCase
	{
		const char* Name;
		bool bReArm;
		int32 ExpectedCalls;
	};
	const FCase Cases[] = {{"cleared", false, 1}, {"re-armed", true, 2}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTimerHandle Handle;
		int32 Calls = 0;
		Timers.SetTimer(
		    Handle,
		    [&]
		    {
			    // Unlike a one-shot timer, a looping one still exists during its callback, since
			    // another call is to follow.
			    EXPECT_TRUE(Timers.TimerExists(Handle));
			    EXPECT_EQ(Timers.GetTimerRemaining(Handle), 0.f);
			    // An unwanted extra call is only counted and does not re-arm or clear again, so
			    // the check below sees it.
			    if (++Calls > 1)
			    {
				    return;
			    }
			    if (Case.bReArm)
			    {
				    Timers.SetTimer(
				        Handle, [&Calls] { ++Calls; }, 1.f, false);
			    }
			    else
			    {
				    Timers.ClearTimer(Handle);
			    }
		    },
		    0.1f, true);
		// Long enough for make-up calls of the old loop, which must not happen.
		AdvanceFrame(0.55f);
		// At a rate of 0.1 the old loop would have had five calls in this frame; the change made
		// in the first must cancel the rest.
		EXPECT_EQ(Calls, 1);
		EXPECT_EQ(Timers.TimerExists(Handle), Case.bReArm);
		// The replacement was set when the clock stood at 0.55 with a delay of 1, so this advance
		// reaches it in the re-armed case.
		AdvanceFrame(1.f);
		EXPECT_EQ(Calls, Case.ExpectedCalls);
		// The callbacks refer to locals of this iteration, so no timer may remain after it ends.
		Timers.ClearTimer(Handle);
	}
}

TEST_F(TimerManagerTest, RateOfZeroOrLessClearsTheHandle)
{
	for (const float Rate : {0.f, -1.f})
	{
		SCOPED_TRACE(Rate);
		FTimerHandle Handle;
		SetLoggedTimer(Handle, "old", 0.1f);
		const FTimerHandle Old = Handle;
		// The call must drop the timer the handle already names and must not set a new one.
		SetLoggedTimer(Handle, "new", Rate);
		EXPECT_FALSE(Handle.IsValid());
		EXPECT_FALSE(Timers.TimerExists(Old));
	}
	AdvanceFrame(1.f);
	EXPECT_TRUE(Log.IsEmpty());
}

TEST_F(TimerManagerTest, SettingANamedHandleReplacesItsTimer)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "old", 0.1f);
	const FTimerHandle Old = Handle;
	SetLoggedTimer(Handle, "new", 0.2f);
	EXPECT_FALSE(Timers.TimerExists(Old));
	// Passes both 0.1 and 0.2, so the replaced timer would have shown in the log.
	AdvanceFrame(0.3f);
	EXPECT_EQ(Log, (TArray<FString>{"new"}));
}

TEST_F(TimerManagerTest, PausedTimerKeepsItsRemainingTimeAndResumesFromTheClock)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "fired", 0.5f);
	AdvanceFrame(0.125f);
	Timers.PauseTimer(Handle);
	EXPECT_TRUE(Timers.IsTimerPaused(Handle));
	EXPECT_FALSE(Timers.IsTimerActive(Handle));

	// Far longer than the remaining 0.375, so the timer would fire here if pausing did not stop
	// its countdown.
	AdvanceFrame(2.f);
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.375f);
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.125f);

	Timers.UnPauseTimer(Handle);
	EXPECT_TRUE(Timers.IsTimerActive(Handle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.375f);
	// The wait restarts from the clock at resumption: 0.25 leaves 0.125, which the next advance
	// uses up.
	AdvanceFrame(0.25f);
	EXPECT_TRUE(Log.IsEmpty());
	AdvanceFrame(0.125f);
	EXPECT_EQ(Log, (TArray<FString>{"fired"}));
}

TEST_F(TimerManagerTest, TimerUnPausedDuringTheTickPhaseCountsFromThisFramesTimerPhase)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "fired", 0.25f);
	// Paused with its whole delay left, so the later checks depend only on when it resumes.
	Timers.PauseTimer(Handle);
	BeginFrame();
	Timers.UnPauseTimer(Handle);
	EXPECT_TRUE(Timers.IsTimerPending(Handle));
	// As with a newly set timer, the advance of the frame in which it was resumed does not count.
	Timers.Tick(0.25f);
	EXPECT_TRUE(Log.IsEmpty());
	AdvanceFrame(0.25f);
	EXPECT_EQ(Log, (TArray<FString>{"fired"}));
}

TEST_F(TimerManagerTest, TimersOfADeadObjectNeverFire)
{
	UTimerTestTarget* Doomed = NewTarget();
	UTimerTestTarget* Survivor = NewTarget();
	FTimerHandle DoomedLoop;
	FTimerHandle DoomedWeakLambda;
	FTimerHandle SurvivorHandle;
	Timers.SetTimer(DoomedLoop, Doomed, &UTimerTestTarget::HandleTimer, 0.1f, true);
	// Covers the second way to tie a timer to an object: a lambda that runs only while the object
	// is alive.
	Timers.SetTimer(DoomedWeakLambda, FTimerDelegate::CreateWeakLambda(Doomed, [this] { Log.Add("weak"); }), 0.1f,
	                true);
	Timers.SetTimer(SurvivorHandle, Survivor, &UTimerTestTarget::HandleTimer, 0.1f, true);
	AdvanceFrame(0.1f);
	EXPECT_EQ(Doomed->Calls, 1);
	EXPECT_EQ(Log.Num(), 1);

	// Pending kill is enough; the object is not freed until the collector runs.
	Doomed->MarkPendingKill();
	AdvanceFrame(0.1f);
	EXPECT_EQ(Doomed->Calls, 1);
	EXPECT_EQ(Log.Num(), 1);
	// The dead object's loops are dropped from the manager, not merely skipped.
	EXPECT_FALSE(Timers.TimerExists(DoomedLoop));
	EXPECT_FALSE(Timers.TimerExists(DoomedWeakLambda));
	EXPECT_EQ(Survivor->Calls, 2);
	// Actually freeing the object must not disturb the timers that remain.
	CollectGarbage();
	AdvanceFrame(0.1f);
	EXPECT_EQ(Survivor->Calls, 3);
}

TEST_F(TimerManagerTest, ClearAllTimersForObjectClearsOnlyThatObjectsTimers)
{
	UTimerTestTarget* Cleared = NewTarget();
	UTimerTestTarget* Kept = NewTarget();
	FTimerHandle Handles[4];
	Timers.SetTimer(Handles[0], Cleared, &UTimerTestTarget::HandleTimer, 0.1f, true);
	Timers.SetTimer(Handles[1], Cleared, &UTimerTestTarget::HandleOtherTimer, 0.2f);
	Timers.SetTimer(Handles[2], Kept, &UTimerTestTarget::HandleTimer, 0.1f);
	// Belongs to no object, so neither clearing call below may remove it, the one with null
	// included.
	SetLoggedTimer(Handles[3], "lambda", 0.1f);
	Timers.ClearAllTimersForObject(Cleared);
	Timers.ClearAllTimersForObject(nullptr);

	EXPECT_FALSE(Timers.TimerExists(Handles[0]));
	EXPECT_FALSE(Timers.TimerExists(Handles[1]));
	AdvanceFrame(1.f);
	// In the second just passed, the cleared loop alone would have made about ten calls.
	EXPECT_EQ(Cleared->Calls + Cleared->OtherCalls, 0);
	EXPECT_EQ(Kept->Calls, 1);
	EXPECT_EQ(Log.Num(), 1);
}

TEST_F(TimerManagerTest, LoopingTimerClearedForItsObjectFromItsOwnCallbackStops)
{
	UTimerTestTarget* Target = NewTarget();
	FTimerHandle Handle;
	Timers.SetTimer(Handle,
	                FTimerDelegate::CreateWeakLambda(Target,
	                                                 [&]
	                                                 {
		                                                 ++Target->Calls;
		                                                 Timers.ClearAllTimersForObject(Target);
	                                                 }),
	                0.1f, true);
	// Long enough for several calls at 0.1. The loop must not be put back in the schedule once its
	// callback has cleared it.
	AdvanceFrame(0.5f);
	EXPECT_EQ(Target->Calls, 1);
	EXPECT_FALSE(Timers.TimerExists(Handle));
}

TEST_F(TimerManagerTest, CallbackMayClearATimerDueInTheSameTick)
{
	FTimerHandle Victim;
	FTimerHandle Killer;
	Timers.SetTimer(
	    Killer,
	    [&]
	    {
		    Log.Add("killer");
		    Timers.ClearTimer(Victim);
	    },
	    0.1f, false);
	SetLoggedTimer(Victim, "victim", 0.2f);
	// Both timers are due in this tick, the killer first. The manager therefore has to notice
	// timers cleared by a callback before it runs the next one.
	AdvanceFrame(0.3f);
	EXPECT_EQ(Log, (TArray<FString>{"killer"}));
	EXPECT_FALSE(Victim.IsValid());
}

TEST_F(TimerManagerTest, ClearedHandleIsInvalidAndNamesNoTimer)
{
	FTimerHandle Handle;
	SetLoggedTimer(Handle, "cleared", 0.1f);
	// ClearTimer resets only the handle passed to it. This copy keeps the old value, so the loop
	// below tests both an empty handle and a stale one.
	const FTimerHandle Copy = Handle;
	EXPECT_TRUE(Handle.IsValid());
	Timers.ClearTimer(Handle);

	EXPECT_FALSE(Handle.IsValid());
	EXPECT_TRUE(Handle == FTimerHandle());
	for (const FTimerHandle Probe : {Handle, Copy})
	{
		EXPECT_FALSE(Timers.TimerExists(Probe));
		EXPECT_FALSE(Timers.IsTimerActive(Probe));
		EXPECT_EQ(Timers.GetTimerRemaining(Probe), -1.f);
		EXPECT_EQ(Timers.GetTimerElapsed(Probe), -1.f);
		EXPECT_EQ(Timers.GetTimerRate(Probe), -1.f);
	}
	AdvanceFrame(1.f);
	EXPECT_TRUE(Log.IsEmpty());

	FTimerHandle Invalidated = Copy;
	// Acts on the handle alone, without the manager.
	Invalidated.Invalidate();
	EXPECT_FALSE(Invalidated.IsValid());
}

TEST_F(TimerManagerTest, HandlesAreNeverReused)
{
	TArray<FTimerHandle> Seen;
	FTimerHandle Handle;
	for (int32 Round = 0; Round < 4; ++Round)
	{
		SetLoggedTimer(Handle, "timer", 0.1f);
		EXPECT_FALSE(Seen.Contains(Handle));
		Seen.Add(Handle);
		// Clearing before the next round gives the manager the chance to hand out the same handle
		// again, which it must not do.
		Timers.ClearTimer(Handle);
	}
}

TEST_F(TimerManagerTest, ManyTimersFireInExpiryOrderThenSetOrderAcrossFrames)
{
	// Twenty timers to each of fifty rates, set out of rate order, with churn of cleared timers left in the schedule.
	constexpr int32 Count = 1000;
	constexpr int32 Rates = 50;
	// Scatters the rates: 7919 shares no factor with 1000, so the product modulo 1000 takes every
	// value from 0 to 999 once, and each step from 1 to 50 comes up twenty times. Index 1 gives
	// 919, then 19, then step 20, a rate of 0.2.
	const auto RateStep = [](int32 Index) { return (Index * 7919) % Count % Rates + 1; };
	TArray<int32> Fired;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const float Rate = 0.01f * static_cast<float>(RateStep(Index));
		FTimerHandle Handle;
		Timers.SetTimer(
		    Handle, [&Fired, Index] { Fired.Add(Index); }, Rate, false);
		// Leaves two cleared timers with the same expiry next to each live one, 2000 in all.
		for (int32 Round = 0; Round < 2; ++Round)
		{
			FTimerHandle Churn;
			SetLoggedTimer(Churn, "churn", Rate);
			Timers.ClearTimer(Churn);
		}
	}
	// The longest rate is 0.5, so the limit of 2 seconds only stops the loop if some timers fail
	// to fire.
	while (Fired.Num() < Count && Timers.GetTime() < 2.0)
	{
		AdvanceFrame(0.05f);
	}
	// The loop below reads the list up to this count, so a short list must end the test here.
	ASSERT_EQ(Fired.Num(), Count);
	for (int32 Index = 1; Index < Count; ++Index)
	{
		const int32 Previous = Fired[Index - 1];
		const int32 Next = Fired[Index];
		// Indices rise in set order, so among equal rates the smaller must come first. Checking
		// each neighbouring pair is enough to prove the order of the whole list.
		EXPECT_TRUE(RateStep(Previous) < RateStep(Next) || (RateStep(Previous) == RateStep(Next) && Previous < Next))
		    << Previous << " before " << Next;
	}
	EXPECT_TRUE(Log.IsEmpty());
}
} // namespace
