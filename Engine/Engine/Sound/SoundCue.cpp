/*
 * Registers the class; the length logic is inherited from USoundBase unchanged.
 */
#include "Sound/SoundCue.h"

IMPLEMENT_CLASS(USoundCue, "/Script/Engine")

USoundCue::USoundCue() : USoundCue(*FObjectInitializer::GetCurrent()) {}

USoundCue::USoundCue(const FObjectInitializer& Initializer) : Super(Initializer) {}
