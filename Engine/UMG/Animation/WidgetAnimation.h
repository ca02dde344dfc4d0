#pragma once

#include "CoreUObject.h"

// An animation of a widget's layout. Nothing is animated here: an animation is its playback range, and playing
// it keeps a play state that advances with the widget's ticks.
class UWidgetAnimation : public UObject
{
	DECLARE_CLASS_BODY(UWidgetAnimation, UObject)

public:
	float GetStartTime() const { return StartTime; }
	float GetEndTime() const { return EndTime; }
	void SetPlaybackRange(float InStartTime, float InEndTime);

private:
	float StartTime = 0.0f;
	float EndTime = 0.0f;
};
