/*
 * Sets up the plain enemy by hand, without the shared EnemyKindDefaults, so a change to those
 * defaults does not reach it.
 */
#include "Enemies/BP_SimpleEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Framework/HealthComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_SimpleEnemy, "/Game/Enemies/BP_SimpleEnemy", "BP_SimpleEnemy_C")

ABP_SimpleEnemy::ABP_SimpleEnemy()
{
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	HealthComponent->MaxHealth = 60.0f;
	BehaviorTree = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/Enemies/BT_SimpleEnemy.BT_SimpleEnemy"));
	// These three names must match the keys that BB_Enemy adds.
	EnemyStateBlackboardKey = TEXT("EnemyState");
	DamagedBlackboardKey = TEXT("Damaged");
	StunnedBlackboardKey = TEXT("StunTime");
	SpawnEffectDuration = 0.75f;
	TurnSpeed = 8.0f;
	BaseScore = 250;
}

// Removes the actor at once; the base class version is not called.
void ABP_SimpleEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	Destroy();
}
