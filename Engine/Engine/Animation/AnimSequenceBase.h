#pragma once

#include "Animation/AnimationAsset.h"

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
};
