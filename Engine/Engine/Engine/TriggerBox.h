#pragma once

#include "Engine/TriggerBase.h"

// A trigger whose shape is a box, "CollisionComp".
class ATriggerBox : public ATriggerBase
{
	DECLARE_CLASS_BODY(ATriggerBox, ATriggerBase)

public:
	ATriggerBox();
	explicit ATriggerBox(const FObjectInitializer& Initializer);
};
