#pragma once

#include "Sound/SoundBase.h"

// A sound built from other sounds; content gives its resulting length.
class USoundCue : public USoundBase
{
	DECLARE_CLASS_BODY(USoundCue, USoundBase)

public:
	USoundCue();
	explicit USoundCue(const FObjectInitializer& Initializer);
};
