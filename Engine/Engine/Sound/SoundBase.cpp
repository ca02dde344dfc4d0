/*
 * Registers the abstract class and maps its stored duration to a playable length.
 */
#include "Sound/SoundBase.h"

#include "Sound/SoundClass.h"

IMPLEMENT_ABSTRACT_CLASS(USoundBase, "/Script/Engine")

USoundBase::USoundBase() : USoundBase(*FObjectInitializer::GetCurrent()) {}

USoundBase::USoundBase(const FObjectInitializer& Initializer) : Super(Initializer) {}

float USoundBase::GetDuration() const
{
	// A Duration of 0 or -1 reads as 10000, which makes IsLooping true.
	return Duration > 0.0f ? Duration : INDEFINITELY_LOOPING_DURATION;
}
