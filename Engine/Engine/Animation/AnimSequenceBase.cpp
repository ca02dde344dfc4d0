/*
 * Registers the class as abstract, so playable assets are made from its subclasses instead.
 */
#include "Animation/AnimSequenceBase.h"

IMPLEMENT_ABSTRACT_CLASS(UAnimSequenceBase, "/Script/Engine")

UAnimSequenceBase::UAnimSequenceBase() : UAnimSequenceBase(*FObjectInitializer::GetCurrent()) {}

UAnimSequenceBase::UAnimSequenceBase(const FObjectInitializer& Initializer) : Super(Initializer) {}
