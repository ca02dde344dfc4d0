/*
 * Default construction borrows the current object initializer, so one must be in place.
 */
#include "Animation/AnimMontage.h"

IMPLEMENT_CLASS(UAnimMontage, "/Script/Engine")

UAnimMontage::UAnimMontage() : UAnimMontage(*FObjectInitializer::GetCurrent()) {}

UAnimMontage::UAnimMontage(const FObjectInitializer& Initializer) : Super(Initializer) {}
