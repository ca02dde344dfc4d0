/*
 * Stores the range an animation plays over, raising an end before the start to it, so (2, 1)
 * becomes 2 to 2.
 */
#include "Animation/WidgetAnimation.h"

#include "Math/MathUtility.h"

IMPLEMENT_CLASS(UWidgetAnimation, "/Script/UMG")

void UWidgetAnimation::SetPlaybackRange(float InStartTime, float InEndTime)
{
	StartTime = InStartTime;
	EndTime = FMath::Max(InStartTime, InEndTime);
}
