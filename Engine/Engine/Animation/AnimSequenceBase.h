#pragma once

#include "Animation/AnimationAsset.h"

class UAnimNotify;

// A notify that content placed on an animation, raised when playback passes its time.
struct FAnimNotifyEvent
{
	// Seconds into the animation at a rate of 1.
	float TriggerTime = 0.0f;
	TObjectPtr<UAnimNotify> Notify;
};

// An animation with a length. Poses are not evaluated; the length and rate are what playback times come from.
class UAnimSequenceBase : public UAnimationAsset
{
	DECLARE_CLASS_BODY(UAnimSequenceBase, UAnimationAsset)

public:
	UAnimSequenceBase();
	explicit UAnimSequenceBase(const FObjectInitializer& Initializer);

	float GetPlayLength() const override { return SequenceLength; }

	// Seconds at a rate of 1.
	UPROPERTY(EditAnywhere)
	float SequenceLength = 0.0f;
	// Multiplies every play rate the asset is played at.
	UPROPERTY(EditAnywhere)
	float RateScale = 1.0f;
	UPROPERTY(EditAnywhere)
	TArray<FAnimNotifyEvent> Notifies;
};
