/*
 * Checks how a widget's animations move with the widget's ticks: play modes, loops, speed,
 * restarting, stopping and the finished event. Each test builds a UAnimatedWidget through the
 * fixture, starts Anim_Fade or Anim_Empty on it, steps the fixture's world and then asks the
 * widget for playing state and time. The expected times rest on Anim_Fade lasting one second,
 * which is four steps of StepSeconds. The widget has to be on the screen for time to pass, so most
 * tests create it through CreateShown.
 */
#include "Animation/WidgetAnimation.h"
#include "WidgetTestWorld.h"

namespace
{
class FWidgetAnimationTest : public FWidgetTest
{
protected:
	// Class may name a subclass of UAnimatedWidget, which is how a widget with a different tick is
	// put through the same steps.
	UAnimatedWidget* CreateShown(UClass* Class = UAnimatedWidget::StaticClass())
	{
		UAnimatedWidget* Widget = Create<UAnimatedWidget>(TEXT("Animated"), Class);
		Widget->AddToViewport();
		return Widget;
	}

	// Steps in quarters of a second, so that sums stay exact.
	void StepSeconds(int32 Quarters) { TestWorld.StepFrames(Quarters, 0.25f); }
};

// One play request, the number of quarter-second steps that follow it, and the state expected
// afterwards. Time is the position within the animation, not the time elapsed, and it reads 0 once
// the animation has ended.
struct FPlayCase
{
	const char* Name;
	float StartAtTime;
	int32 NumLoops;
	EUMGSequencePlayMode::Type Mode;
	float Speed;
	int32 Quarters;
	bool bPlaying;
	float Time;
};

TEST_F(FWidgetAnimationTest, PlayStateAdvancesWithTheWidgetsTicks)
{
	// Positions follow from elapsed time on a one-second animation. Five quarters are 1.25 s: with
	// two forward loops that is 0.25 into the second, while ping-pong is 0.25 into its way back,
	// at 0.75. One ping-pong loop covers both directions, so it ends after eight quarters. A loop
	// count of 0 means endless: 41 quarters are 10.25 s, giving 0.25, and 45 quarters are 11.25 s,
	// or 1.25 into a two-second round trip, giving 0.75.
	const FPlayCase Cases[] = {
	    {"forward, under way", 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, 3, true, 0.75f},
	    {"forward, reaches its end", 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, 4, false, 0.0f},
	    {"forward from a start time", 0.5f, 1, EUMGSequencePlayMode::Forward, 1.0f, 1, true, 0.75f},
	    {"start time past the end clamps", 3.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, 1, false, 0.0f},
	    {"twice the speed", 0.0f, 1, EUMGSequencePlayMode::Forward, 2.0f, 1, true, 0.5f},
	    {"speed 0 stands still", 0.0f, 1, EUMGSequencePlayMode::Forward, 0.0f, 8, true, 0.0f},
	    {"reverse runs from the end", 0.0f, 1, EUMGSequencePlayMode::Reverse, 1.0f, 1, true, 0.75f},
	    {"reverse reaches the start", 0.0f, 1, EUMGSequencePlayMode::Reverse, 1.0f, 4, false, 0.0f},
	    {"second loop", 0.0f, 2, EUMGSequencePlayMode::Forward, 1.0f, 5, true, 0.25f},
	    {"two loops end", 0.0f, 2, EUMGSequencePlayMode::Forward, 1.0f, 8, false, 0.0f},
	    {"ping-pong on the way back", 0.0f, 1, EUMGSequencePlayMode::PingPong, 1.0f, 5, true, 0.75f},
	    {"ping-pong ends at the start", 0.0f, 1, EUMGSequencePlayMode::PingPong, 1.0f, 8, false, 0.0f},
	    {"endless loops go on", 0.0f, 0, EUMGSequencePlayMode::Forward, 1.0f, 41, true, 0.25f},
	    {"endless ping-pong goes on", 0.0f, 0, EUMGSequencePlayMode::PingPong, 1.0f, 45, true, 0.75f},
	};
	for (const FPlayCase& Case : Cases)
	{
		UAnimatedWidget* Widget = CreateShown();
		UUMGSequencePlayer* SequencePlayer =
		    Widget->PlayAnimation(Widget->Anim_Fade, Case.StartAtTime, Case.NumLoops, Case.Mode, Case.Speed);
		ASSERT_NE(SequencePlayer, nullptr) << Case.Name;
		StepSeconds(Case.Quarters);
		EXPECT_EQ(Widget->IsAnimationPlaying(Widget->Anim_Fade), Case.bPlaying) << Case.Name;
		EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Fade), Case.Time) << Case.Name;
		// Each case has a fresh widget, and the old one leaves the screen so that it no longer
		// ticks during the later cases.
		Widget->RemoveFromParent();
	}
}

TEST_F(FWidgetAnimationTest, EveryPlayIsRecordedAsAsked)
{
	UAnimatedWidget* Widget = CreateShown();
	Widget->PlayAnimation(Widget->Anim_Fade, 0.25f, 0, EUMGSequencePlayMode::PingPong, 1.5f, true);
	Widget->PlayAnimationReverse(Widget->Anim_Empty, 2.0f);
	// Playing null adds no record, which is why two plays are expected after three calls.
	Widget->PlayAnimation(nullptr);
	const TArray<FWidgetAnimationPlay>& Plays = Widget->GetAnimationPlays();
	ASSERT_EQ(Plays.Num(), 2);
	EXPECT_EQ(Plays[0].Animation.Get(), Widget->Anim_Fade);
	EXPECT_FLOAT_EQ(Plays[0].StartAtTime, 0.25f);
	EXPECT_EQ(Plays[0].NumLoopsToPlay, 0);
	EXPECT_EQ(Plays[0].PlayMode, EUMGSequencePlayMode::PingPong);
	EXPECT_FLOAT_EQ(Plays[0].PlaybackSpeed, 1.5f);
	EXPECT_TRUE(Plays[0].bRestoreState);
	EXPECT_EQ(Plays[1].Animation.Get(), Widget->Anim_Empty);
	// The reverse shorthand is recorded as an ordinary play with the mode filled in and its second
	// argument as the speed.
	EXPECT_EQ(Plays[1].PlayMode, EUMGSequencePlayMode::Reverse);
	EXPECT_FLOAT_EQ(Plays[1].PlaybackSpeed, 2.0f);
	EXPECT_FALSE(Plays[1].bRestoreState);
}

TEST_F(FWidgetAnimationTest, AnAnimationEndsOnceWhetherItFinishesOrIsStopped)
{
	UAnimatedWidget* Widget = CreateShown();
	FWidgetAnimationDynamicEvent Finished;
	Finished.BindUObject(Widget, &UAnimatedWidget::HandleFadeFinished);
	Widget->BindToAnimationFinished(Widget->Anim_Fade, Finished);

	Widget->PlayAnimationForward(Widget->Anim_Fade);
	// Eight quarters run a full second past the end, so an event repeated on later ticks would
	// show as a count above 1.
	StepSeconds(8);
	EXPECT_EQ(Widget->FadeFinishedCount, 1);

	Widget->PlayAnimationForward(Widget->Anim_Fade);
	StepSeconds(1);
	Widget->StopAnimation(Widget->Anim_Fade);
	// Stopping a running animation raises the finished event just as reaching the end does. The
	// second stop finds nothing playing and must not raise it again, so the count goes from 1 to 2
	// and not to 3.
	Widget->StopAnimation(Widget->Anim_Fade);
	EXPECT_FALSE(Widget->IsAnimationPlaying(Widget->Anim_Fade));
	EXPECT_EQ(Widget->FadeFinishedCount, 2);

	// With the binding gone the animation still runs its full second, but the count stays at 2.
	Widget->UnbindAllFromAnimationFinished(Widget->Anim_Fade);
	Widget->PlayAnimationForward(Widget->Anim_Fade);
	StepSeconds(4);
	EXPECT_EQ(Widget->FadeFinishedCount, 2);
}

TEST_F(FWidgetAnimationTest, PlayingAPlayingAnimationStartsItOver)
{
	UAnimatedWidget* Widget = CreateShown();
	Widget->PlayAnimationForward(Widget->Anim_Fade);
	StepSeconds(3);
	// Had the second play been ignored, the next quarter would complete the full second and end
	// the animation. Starting over puts it at 0.25 instead.
	Widget->PlayAnimationForward(Widget->Anim_Fade);
	StepSeconds(1);
	EXPECT_TRUE(Widget->IsAnimationPlaying(Widget->Anim_Fade));
	EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Fade), 0.25f);
}

TEST_F(FWidgetAnimationTest, AnEmptyAnimationEndsAtOnceUnlessItLoopsWithoutEnd)
{
	UAnimatedWidget* Widget = CreateShown();
	// Three loops of an animation without length still take no time, so it is over by the first
	// tick. A loop count of 0 has no last loop to reach, which keeps the second play going.
	Widget->PlayAnimation(Widget->Anim_Empty, 0.0f, 3);
	StepSeconds(1);
	EXPECT_FALSE(Widget->IsAnimationPlaying(Widget->Anim_Empty));
	Widget->PlayAnimation(Widget->Anim_Empty, 0.0f, 0);
	StepSeconds(1);
	EXPECT_TRUE(Widget->IsAnimationPlaying(Widget->Anim_Empty));
	EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Empty), 0.5f);
}

TEST_F(FWidgetAnimationTest, AnimationsStandStillOffTheScreenWhilePausedTheyRun)
{
	UAnimatedWidget* Widget = Create<UAnimatedWidget>(TEXT("Animated"));
	// An animation can be started before its widget is on the screen. It counts as started but
	// stays at 0 because the widget gets no ticks yet.
	Widget->PlayAnimationForward(Widget->Anim_Fade);
	StepSeconds(2);
	EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Fade), 0.0f);
	Widget->AddToViewport();
	Player->SetPause(true);
	// The two quarters before AddToViewport are not made up for, so the time is 0.5 and not 1.0.
	// Pausing the game does not hold the animation back.
	StepSeconds(2);
	EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Fade), 0.5f);
}

TEST_F(FWidgetAnimationTest, ATickThatSkipsItsBaseStepLeavesAnimationsWhereTheyAre)
{
	UAnimatedWidget* Widget = CreateShown(UBaseSkippingTickWidget::StaticClass());
	Widget->PlayAnimationForward(Widget->Anim_Fade);
	// Eight quarters would finish the one-second animation twice over. Animations are advanced by
	// the base class's tick, so a subclass that overrides the tick without calling it leaves them
	// playing at 0.
	StepSeconds(8);
	EXPECT_TRUE(Widget->IsAnimationPlaying(Widget->Anim_Fade));
	EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Widget->Anim_Fade), 0.0f);
}
} // namespace
