#pragma once

#include "Animation/AnimNotifies/AnimNotify_PlaySound.h"

// Plays the notify's sound at a pitch drawn around its pitch multiplier, so that repeated footsteps and gun
// handling do not sound the same.
UCLASS()
class UAnimNotify_PlaySoundRandomPitch : public UAnimNotify_PlaySound
{
	DECLARE_CLASS_BODY(UAnimNotify_PlaySoundRandomPitch, UAnimNotify_PlaySound)

public:
	// One draw from the unnamed stream per sound played, none for a missing or looping sound.
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

	// The largest deviation either way from PitchMultiplier.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (ExposeOnSpawn))
	float PitchMultiplierVariation = 0.0f;
};
