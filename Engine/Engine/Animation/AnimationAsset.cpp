/*
 * Registers the abstract root of playable assets; its constructors only pass the initializer on.
 */
#include "Animation/AnimationAsset.h"

IMPLEMENT_ABSTRACT_CLASS(UAnimationAsset, "/Script/Engine")

UAnimationAsset::UAnimationAsset() : UAnimationAsset(*FObjectInitializer::GetCurrent()) {}

UAnimationAsset::UAnimationAsset(const FObjectInitializer& Initializer) : Super(Initializer) {}
