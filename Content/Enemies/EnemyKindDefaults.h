#pragma once

#include "CoreTypes.h"

class ABaseEnemy;

namespace EnemyKindDefaults
{
// What every kind of the floor shares: possessed when spawned, its tree on the enemy blackboard, the spawn-in and
// its dissolve, the gibs, and its capsule and meshes as the "Damagable" hitboxes bullets and explosions look for.
void Apply(ABaseEnemy& Enemy, const TCHAR* TreePath);
} // namespace EnemyKindDefaults
