#pragma once

#include "CoreUObject.h"

class UWidgetAnimation;

namespace EUMGSequencePlayMode
{
enum Type : uint8
{
	Forward,
	Reverse,
	// Forward and back again; each way counts as one of the loops asked for twice.
	PingPong
};
} // namespace EUMGSequencePlayMode

// The play state of one animation on one widget: where it is, which way it goes and how many loops are left.
class UUMGSequencePlayer : public UObject
{
	DECLARE_CLASS_BODY(UUMGSequencePlayer, UObject)

public:
	void InitSequencePlayer(UWidgetAnimation* InAnimation);
	// A loop count of 0 plays without end.
	void Play(float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed);
	// Advances by a real-time step; true when the animation reached its last end during it.
	bool Tick(float DeltaSeconds);
	void Stop() { bPlaying = false; }

	UWidgetAnimation* GetAnimation() const { return Animation.Get(); }
	bool IsPlaying() const { return bPlaying; }
	float GetCurrentTime() const { return CurrentTime; }
	EUMGSequencePlayMode::Type GetPlayMode() const { return PlayMode; }
	float GetPlaybackSpeed() const { return PlaybackSpeed; }
	// True while playing towards the start.
	bool IsPlayingBackwards() const { return bBackwards; }

private:
	// Moves to the next end of the range; true when that end was the last one.
	bool ReachEnd();

	TObjectPtr<UWidgetAnimation> Animation;
	EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward;
	float PlaybackSpeed = 1.0f;
	float CurrentTime = 0.0f;
	// Ends still to reach, 0 for no end.
	int32 EndsLeft = 0;
	bool bBackwards = false;
	bool bPlaying = false;
};
