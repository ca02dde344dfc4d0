#pragma once

#include "Animation/AnimNotifies/AnimNotify.h"

class USoundBase;

// Plays a one-shot sound from the mesh: attached to it when following, else once at its location.
class UAnimNotify_PlaySound : public UAnimNotify
{
	DECLARE_CLASS_BODY(UAnimNotify_PlaySound, UAnimNotify)

public:
	UAnimNotify_PlaySound();
	explicit UAnimNotify_PlaySound(const FObjectInitializer& Initializer);

	// A looping sound is not played: nothing would stop it.
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;
	// The sound's name when there is one.
	FString GetNotifyName() const override;

	UPROPERTY(EditAnywhere)
	TObjectPtr<USoundBase> Sound;
	UPROPERTY(EditAnywhere)
	float VolumeMultiplier = 1.0f;
	UPROPERTY(EditAnywhere)
	float PitchMultiplier = 1.0f;
	UPROPERTY(EditAnywhere)
	bool bFollow = false;
	// The socket or bone a following sound attaches to.
	UPROPERTY(EditAnywhere)
	FName AttachName;
};
