/*
 * Registers the class under /Script/Engine; the default constructor forwards the current object
 * initializer.
 */
#include "Sound/SoundAttenuation.h"

IMPLEMENT_CLASS(USoundAttenuation, "/Script/Engine")

USoundAttenuation::USoundAttenuation() : USoundAttenuation(*FObjectInitializer::GetCurrent()) {}

USoundAttenuation::USoundAttenuation(const FObjectInitializer& Initializer) : Super(Initializer) {}
