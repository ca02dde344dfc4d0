/*
 * Both constructors end in the base class; a clip sets up nothing of its own.
 */
#include "Animation/AnimSequence.h"

IMPLEMENT_CLASS(UAnimSequence, "/Script/Engine")

UAnimSequence::UAnimSequence() : UAnimSequence(*FObjectInitializer::GetCurrent()) {}

UAnimSequence::UAnimSequence(const FObjectInitializer& Initializer) : Super(Initializer) {}
