#pragma once

class ACharacter;
class AMeleeEnemy;

// The player as the melee attacks find it: the first player controller's pawn, when that is a character, and
// whether the drill's hitbox overlaps its capsule.
namespace MeleeStrike
{
ACharacter* GetPlayerCharacter(const AMeleeEnemy& Enemy);
bool IsInHitbox(const AMeleeEnemy& Enemy, const ACharacter& Player);
// The drill's damage to the player, from the enemy's controller.
void DamagePlayer(AMeleeEnemy& Enemy, ACharacter& Player);
} // namespace MeleeStrike
