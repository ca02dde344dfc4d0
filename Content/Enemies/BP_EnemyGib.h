#pragma once

#include "GameFramework/DestructibleActor.h"

// The pieces an enemy breaks into.
class ABP_EnemyGib : public ADestructibleActor
{
	DECLARE_CLASS_BODY(ABP_EnemyGib, ADestructibleActor)

public:
	ABP_EnemyGib();
};
