/*
 * Finds the player's character, tests it against the enemy's hitbox and applies the melee damage;
 * the pointer from the first step may be null and has to be checked before the other two take it
 * by reference.
 */
#include "Enemies/AI/MeleeStrike.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Enemies/MeleeEnemy.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"

ACharacter* MeleeStrike::GetPlayerCharacter(const AMeleeEnemy& Enemy)
{
	const UWorld* World = Enemy.GetWorld();
	const APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	return PlayerController ? Cast<ACharacter>(PlayerController->GetPawn()) : nullptr;
}

bool MeleeStrike::IsInHitbox(const AMeleeEnemy& Enemy, const ACharacter& Player)
{
	// A missing hitbox counts as no overlap, so a caller that must tell the two apart tests the
	// component itself.
	const UBoxComponent* Hitbox = Enemy.GetHitboxComponent();
	return Hitbox && Hitbox->IsOverlappingComponent(Player.GetCapsuleComponent());
}

void MeleeStrike::DamagePlayer(AMeleeEnemy& Enemy, ACharacter& Player)
{
	Player.TakeDamage(Enemy.MeleeAttackDamage, FDamageEvent(), Enemy.GetController(), &Enemy);
}
