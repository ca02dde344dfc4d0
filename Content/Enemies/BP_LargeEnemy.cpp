/*
 * Registers the large turret's behaviour tree and sets up the enemy that runs it. The constructor
 * takes the shared enemy settings first, then adds its own health, speed, ranged attack and
 * meshes. The tree comes from the shared turret builder, so only the numbers passed to it are
 * particular to this kind.
 */
#include "Enemies/BP_LargeEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/EnemyKindDefaults.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Engine/StaticMesh.h"
#include "Framework/HealthComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/BP_ExplosiveBullet.h"
#include "Guns/BP_PlainBullet.h"

IMPLEMENT_CONTENT_CLASS(ABP_LargeEnemy, "/Game/Enemies/BP_LargeEnemy", "BP_LargeEnemy_C")

namespace
{
// The registration and the constructor both use this constant, so the enemy can't ask for a tree
// under another path.
const TCHAR* const LargeTreePath = TEXT("/Game/Enemies/BT_LargeEnemy.BT_LargeEnemy");
// The slow heavy turret re-aims least often; its long range lets it stop furthest out when it has no sight.
const EnemyTreeBuilder::FSeekValues LargeSeek{1.5f, 0.5f, 800.0f};

const TAssetRegistration<UBehaviorTree> LargeTree(LargeTreePath, [](UBehaviorTree& Tree)
                                                  { EnemyTreeBuilder::BuildTurretTree(Tree, 0.15f, LargeSeek); });
} // namespace

ABP_LargeEnemy::ABP_LargeEnemy()
{
	// The inherited components already exist here, so the shared setup can tag the capsule and
	// meshes as hitboxes.
	EnemyKindDefaults::Apply(*this, LargeTreePath);
	HealthComponent->MaxHealth = 200.0f;
	GetCharacterMovement()->MaxWalkSpeed = 120.0f;
	TurnSpeed = 2.0f;
	BaseScore = 1000;
	SpawnAreaRadius = 120.0f;
	RangedAttackStats.BulletTypes = {ABP_PlainBullet::StaticClass(), ABP_ExplosiveBullet::StaticClass()};
	RangedAttackStats.NumProjectiles = 3;
	RangedAttackStats.NumProjectilesDeviation = 1;
	RangedAttackStats.NumBursts = 4;
	RangedAttackStats.BurstDuration = 1.5f;
	RangedAttackStats.FireRate = 0.75f;
	RangedAttackStats.AccuracyAngle = 12.0f;
	RangedAttackStats.LOSSphereRadius = 15.0f;
	RangedAttackStats.MaximumDistance = 2000.0f;
	// These names must match the sockets on SM_LargeArm, which EnemyMeshes.cpp defines.
	RangedAttackStats.FirePoints = {TEXT("FirePoint"), TEXT("FirePointUpper"), TEXT("FirePointLower")};
	BaseMeshComponent->SetStaticMesh(
	    LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Enemies/Meshes/SM_TurretBody.SM_TurretBody")));
	ArmMeshComponent->SetStaticMesh(
	    LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Enemies/Meshes/SM_LargeArm.SM_LargeArm")));
}
