/*
 * Plays a one-shot sound at a randomly varied pitch, either attached to the mesh or at its current
 * location. Looping sounds are turned away before the draw; the spawned sound is not kept here, so
 * nothing could stop one later.
 */
#include "Framework/AnimNotify_PlaySoundRandomPitch.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UAnimNotify_PlaySoundRandomPitch, KRAGAME_PACKAGE)

void UAnimNotify_PlaySoundRandomPitch::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*)
{
	if (!Sound || !MeshComp || Sound->IsLooping())
	{
		return;
	}
	const float Variation = PitchMultiplierVariation;
	const float Fraction = URandomUtils::GetNamedStream(NAME_None).GetFraction();
	// Maps the fraction onto the range around PitchMultiplier: 1.0 with variation 0.1 and fraction
	// 0.25 gives 0.95.
	const float Pitch = PitchMultiplier - Variation + 2.0f * Variation * Fraction;
	if (bFollow)
	{
		UGameplayStatics::SpawnSoundAttached(Sound.Get(), MeshComp, AttachName, FVector::ZeroVector,
		                                     FRotator::ZeroRotator, EAttachLocation::SnapToTarget, false,
		                                     VolumeMultiplier, Pitch);
		return;
	}
	UGameplayStatics::PlaySoundAtLocation(MeshComp->GetWorld(), Sound.Get(), MeshComp->GetComponentLocation(),
	                                      FRotator::ZeroRotator, VolumeMultiplier, Pitch);
}
