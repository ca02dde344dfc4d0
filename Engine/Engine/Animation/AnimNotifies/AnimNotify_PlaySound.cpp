/*
 * Turns a raised notify into one sound, either attached to the mesh or placed at its location in
 * the mesh's world. It does nothing without a sound or a mesh.
 */
#include "Animation/AnimNotifies/AnimNotify_PlaySound.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UAnimNotify_PlaySound, "/Script/Engine")

UAnimNotify_PlaySound::UAnimNotify_PlaySound() : UAnimNotify_PlaySound(*FObjectInitializer::GetCurrent()) {}

UAnimNotify_PlaySound::UAnimNotify_PlaySound(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UAnimNotify_PlaySound::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*)
{
	if (!Sound || !MeshComp || Sound->IsLooping())
	{
		return;
	}
	if (bFollow)
	{
		UGameplayStatics::SpawnSoundAttached(Sound, MeshComp, AttachName, FVector::ZeroVector,
		                                     EAttachLocation::SnapToTarget, false, VolumeMultiplier, PitchMultiplier);
		// Leaving here keeps a following sound from being played a second time at the mesh's
		// location.
		return;
	}
	UGameplayStatics::PlaySoundAtLocation(MeshComp->GetWorld(), Sound, MeshComp->GetComponentLocation(),
	                                      VolumeMultiplier, PitchMultiplier);
}

FString UAnimNotify_PlaySound::GetNotifyName() const
{
	// Falls back to the name from the class, so a notify with no sound set still has one.
	return Sound ? Sound->GetName() : Super::GetNotifyName();
}
