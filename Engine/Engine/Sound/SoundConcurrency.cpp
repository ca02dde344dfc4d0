/*
 * Registers the class under /Script/Engine and hands the object initializer to its base.
 */
#include "Sound/SoundConcurrency.h"

IMPLEMENT_CLASS(USoundConcurrency, "/Script/Engine")

USoundConcurrency::USoundConcurrency() : USoundConcurrency(*FObjectInitializer::GetCurrent()) {}

USoundConcurrency::USoundConcurrency(const FObjectInitializer& Initializer) : Super(Initializer) {}
