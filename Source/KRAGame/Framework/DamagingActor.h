#pragma once

#include "UObject/Interface.h"

// The registry side of IDamagingActor.
UINTERFACE()
class UDamagingActor : public UInterface
{
	DECLARE_INTERFACE_BODY(UDamagingActor, UInterface)
};

// An actor whose hits count for the player's accuracy (bullets, exploding enemies): it sets the flag once it has
// dealt damage, and the statistics read it when the actor is destroyed.
class IDamagingActor
{
public:
	virtual ~IDamagingActor() = default;

	bool bHasDealtDamage = false;
};
