#pragma once

#include "Sound/SoundBase.h"

// One recorded clip: its length is all the engine knows of it.
class USoundWave : public USoundBase
{
	DECLARE_CLASS_BODY(USoundWave, USoundBase)

public:
	USoundWave();
	explicit USoundWave(const FObjectInitializer& Initializer);
};
