#pragma once

#include "CoreUObject.h"

// Anything a skeletal mesh can play.
class UAnimationAsset : public UObject
{
	DECLARE_CLASS_BODY(UAnimationAsset, UObject)

public:
	UAnimationAsset();
	explicit UAnimationAsset(const FObjectInitializer& Initializer);

	// Seconds at a play rate of 1.
	virtual float GetPlayLength() const { return 0.0f; }
};
