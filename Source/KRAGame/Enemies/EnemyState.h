#pragma once

#include "CoreTypes.h"

// What an enemy is doing, as its behaviour tree keeps it on the blackboard; the tree's decorators choose branches by
// it, so the values are part of every enemy tree.
UENUM(BlueprintType)
enum class EEnemyState : uint8
{
	Seek,
	Attack,
	Strafe,
	Retreat,
	Stunned,
	Damaged
};
