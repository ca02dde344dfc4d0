#pragma once

#include "CoreMinimal.h"

class ABaseEnemy;

// Tilts an enemy to the ground under it, keeping its yaw: its pitch and roll follow the normal of what a line
// straight down by its capsule's height hits.
namespace EnemyGroundTilt
{
// Pickups, gibs and other enemies are not ground: the first hit past them tilts the enemy; with none the enemy stays
// as it is.
void TiltToGround(ABaseEnemy& Enemy);
// The first hit tilts the enemy, whatever it is; with none the enemy is levelled.
void TiltToFirstHit(ABaseEnemy& Enemy);
} // namespace EnemyGroundTilt
