#pragma once

#include "Engine/DecalActor.h"

// The bullet hole left where a bullet ends.
class ABP_ImpactDecal : public ADecalActor
{
	DECLARE_CLASS_BODY(ABP_ImpactDecal, ADecalActor)

public:
	ABP_ImpactDecal();
};
