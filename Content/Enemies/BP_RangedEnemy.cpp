#include "Enemies/BP_RangedEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/EnemyKindDefaults.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Engine/StaticMesh.h"
#include "Framework/HealthComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/BP_PlainBullet.h"

IMPLEMENT_CONTENT_CLASS(ABP_RangedEnemy, "/Game/Enemies/BP_RangedEnemy", "BP_RangedEnemy_C")

namespace
{
const TCHAR* const RangedTreePath = TEXT("/Game/Enemies/BT_RangedEnemy.BT_RangedEnemy");
// Its attack stops it as soon as the player is in range and sight; without sight it closes in to well inside its
// range, so that it fires once the player comes out from cover, and re-aims about once a second.
const EnemyTreeBuilder::FSeekValues RangedSeek{1.0f, 0.25f, 600.0f};

const TAssetRegistration<UBehaviorTree> RangedTree(RangedTreePath, [](UBehaviorTree& Tree)
                                                   { EnemyTreeBuilder::BuildTurretTree(Tree, 0.25f, RangedSeek); });

UStaticMesh* LoadMesh(const TCHAR* Path)
{
	return LoadObject<UStaticMesh>(nullptr, Path);
}
} // namespace

ABP_RangedEnemy::ABP_RangedEnemy()
{
	EnemyKindDefaults::Apply(*this, RangedTreePath);
	HealthComponent->MaxHealth = 60.0f;
	GetCharacterMovement()->MaxWalkSpeed = 200.0f;
	TurnSpeed = 4.0f;
	BaseScore = 400;
	RangedAttackStats.BulletTypes = {ABP_PlainBullet::StaticClass()};
	RangedAttackStats.NumProjectiles = 1;
	RangedAttackStats.NumBursts = 3;
	RangedAttackStats.NumBurstsDeviation = 1;
	RangedAttackStats.FireRate = 1.5f;
	RangedAttackStats.FireRateDeviation = 0.2f;
	RangedAttackStats.MaximumDistance = 1500.0f;
	RangedAttackStats.FirePoints = {TEXT("FirePointLeft"), TEXT("FirePointRight")};
	GetBodyMeshComponent()->SetStaticMesh(LoadMesh(TEXT("/Game/Enemies/Meshes/SM_TurretBody.SM_TurretBody")));
	GetHeadMeshComponent()->SetStaticMesh(LoadMesh(TEXT("/Game/Enemies/Meshes/SM_TurretHead.SM_TurretHead")));
	GetTurretMeshComponent()->SetStaticMesh(LoadMesh(TEXT("/Game/Enemies/Meshes/SM_TurretGun.SM_TurretGun")));
}
