/*
 * Registers the class; a clip's length comes from the inherited Duration.
 */
#include "Sound/SoundWave.h"

IMPLEMENT_CLASS(USoundWave, "/Script/Engine")

USoundWave::USoundWave() : USoundWave(*FObjectInitializer::GetCurrent()) {}

USoundWave::USoundWave(const FObjectInitializer& Initializer) : Super(Initializer) {}
