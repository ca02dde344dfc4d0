/*
 * Moves an animation's time through its range and counts the ends it reaches until the asked loops
 * are done. Play sets the position, the direction and the ends to go; Tick spends the scaled frame
 * time piece by piece, calling ReachEnd at each end, and returns true only on the tick that
 * finishes.
 */
#include "Animation/UMGSequencePlayer.h"

#include "Animation/WidgetAnimation.h"
#include "Math/MathUtility.h"

#include <cmath>

IMPLEMENT_CLASS(UUMGSequencePlayer, "/Script/UMG")

void UUMGSequencePlayer::InitSequencePlayer(UWidgetAnimation* InAnimation)
{
	Animation = InAnimation;
}

void UUMGSequencePlayer::Play(float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode,
                              float InPlaybackSpeed)
{
	const UWidgetAnimation* Sequence = Animation.Get();
	if (!Sequence)
	{
		return;
	}
	PlayMode = InPlayMode;
	PlaybackSpeed = InPlaybackSpeed;
	const float Length = Sequence->GetEndTime() - Sequence->GetStartTime();
	const float Offset = FMath::Clamp(StartAtTime, 0.0f, Length);
	bBackwards = PlayMode == EUMGSequencePlayMode::Reverse;
	// The offset counts from the end where play begins: in a range of 0 to 2, an offset of 0.5
	// starts a reverse play at 1.5.
	CurrentTime = bBackwards ? Sequence->GetEndTime() - Offset : Sequence->GetStartTime() + Offset;
	const int32 EndsPerLoop = PlayMode == EUMGSequencePlayMode::PingPong ? 2 : 1;
	// 0 stands for endless play. Three ping-pong loops make 6 ends, since each goes there and
	// back.
	EndsLeft = NumLoopsToPlay > 0 ? NumLoopsToPlay * EndsPerLoop : 0;
	bPlaying = true;
}

bool UUMGSequencePlayer::Tick(float DeltaSeconds)
{
	const UWidgetAnimation* Sequence = Animation.Get();
	if (!bPlaying || !Sequence)
	{
		return false;
	}
	const float Length = Sequence->GetEndTime() - Sequence->GetStartTime();
	float Step = DeltaSeconds * PlaybackSpeed;
	if (Length <= 0.0f)
	{
		// An empty range ends at once, all its loops with it, unless it loops without end.
		if (EndsLeft == 0)
		{
			return false;
		}
		EndsLeft = 1;
		return ReachEnd();
	}
	if (EndsLeft == 0)
	{
		// Whole cycles of an endless animation change nothing, however long the frame.
		const float Cycle = PlayMode == EUMGSequencePlayMode::PingPong ? 2.0f * Length : Length;
		Step = std::fmod(Step, Cycle);
	}
	// A long frame can cross several ends. In a range of 0 to 1, forward play at 0.75 with a step
	// of 0.5 and two loops left uses 0.25 to reach the end, restarts at 0 and stops at 0.25.
	while (Step > 0.0f)
	{
		const float ToEnd = bBackwards ? CurrentTime - Sequence->GetStartTime() : Sequence->GetEndTime() - CurrentTime;
		if (Step < ToEnd)
		{
			CurrentTime += bBackwards ? -Step : Step;
			return false;
		}
		Step -= ToEnd;
		if (ReachEnd())
		{
			return true;
		}
	}
	return false;
}

bool UUMGSequencePlayer::ReachEnd()
{
	const UWidgetAnimation* Sequence = Animation.Get();
	CurrentTime = bBackwards ? Sequence->GetStartTime() : Sequence->GetEndTime();
	// The last end leaves the time where it is, so a finished animation rests on its final
	// position and does not wrap.
	if (EndsLeft == 1)
	{
		bPlaying = false;
		return true;
	}
	if (EndsLeft > 1)
	{
		--EndsLeft;
	}
	if (PlayMode == EUMGSequencePlayMode::PingPong)
	{
		bBackwards = !bBackwards;
	}
	else
	{
		CurrentTime = bBackwards ? Sequence->GetEndTime() : Sequence->GetStartTime();
	}
	return false;
}
