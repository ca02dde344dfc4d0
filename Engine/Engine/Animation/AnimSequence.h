/*
 * Adds no data or behaviour to its base, only a class that can be instantiated.
 */
#pragma once

#include "Animation/AnimSequenceBase.h"

// A recorded animation clip.
class UAnimSequence : public UAnimSequenceBase
{
	DECLARE_CLASS_BODY(UAnimSequence, UAnimSequenceBase)

public:
	UAnimSequence();
	explicit UAnimSequence(const FObjectInitializer& Initializer);
};
