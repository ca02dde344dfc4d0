/*
 * Registers the class and passes the object initializer up to UObject.
 */
#include "Sound/SoundClass.h"

IMPLEMENT_CLASS(USoundClass, "/Script/Engine")

USoundClass::USoundClass() : USoundClass(*FObjectInitializer::GetCurrent()) {}

USoundClass::USoundClass(const FObjectInitializer& Initializer) : Super(Initializer) {}
