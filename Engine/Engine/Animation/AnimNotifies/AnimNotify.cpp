/*
 * Supplies the notify defaults that subclasses override: raising one does nothing, and its name
 * comes from its class.
 */
#include "Animation/AnimNotifies/AnimNotify.h"

IMPLEMENT_CLASS(UAnimNotify, "/Script/Engine")

UAnimNotify::UAnimNotify() : UAnimNotify(*FObjectInitializer::GetCurrent()) {}

UAnimNotify::UAnimNotify(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UAnimNotify::Notify(USkeletalMeshComponent*, UAnimSequenceBase*) {}

FString UAnimNotify::GetNotifyName() const
{
	// For example, AnimNotify_PlaySound becomes PlaySound; a class name without that text is
	// returned whole.
	return GetClass()->GetName().Replace(TEXT("AnimNotify_"), TEXT(""), ESearchCase::CaseSensitive);
}
