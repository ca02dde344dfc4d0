#pragma once

#include "Animation/AnimSequenceBase.h"

// An animation played on a slot of an animation instance, over whatever the instance plays there otherwise.
class UAnimMontage : public UAnimSequenceBase
{
	DECLARE_CLASS_BODY(UAnimMontage, UAnimSequenceBase)

public:
	UAnimMontage();
	explicit UAnimMontage(const FObjectInitializer& Initializer);

	// Made by an animation instance to play a sequence on a slot; it is released once it ends.
	bool IsDynamicMontage() const { return bIsDynamic; }

	UPROPERTY(EditAnywhere)
	FName SlotName = FName(TEXT("DefaultSlot"));
	// The sequence the montage plays on its slot.
	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimSequenceBase> SlotAnimation;
	UPROPERTY(EditAnywhere)
	float BlendInTime = 0.25f;
	UPROPERTY(EditAnywhere)
	float BlendOutTime = 0.25f;
	// Seconds before the end at which blending out starts; below 0 the blend-out time is used.
	UPROPERTY(EditAnywhere)
	float BlendOutTriggerTime = -1.0f;

private:
	friend class UAnimInstance;

	bool bIsDynamic = false;
};
