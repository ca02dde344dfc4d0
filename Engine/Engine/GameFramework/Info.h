#pragma once

#include "GameFramework/Actor.h"

// An actor that holds information rather than being seen.
class AInfo : public AActor
{
	DECLARE_CLASS_BODY(AInfo, AActor)

public:
	AInfo();
	explicit AInfo(const FObjectInitializer& Initializer);
};
