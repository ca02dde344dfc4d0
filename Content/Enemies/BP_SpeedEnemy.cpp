#include "Enemies/BP_SpeedEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/AI/SMonitorSpeedEnemy.h"
#include "Enemies/AI/TJumpAttack.h"
#include "Enemies/EnemyKindDefaults.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/BP_BulletDamageType.h"
#include "Guns/BP_PlainBullet.h"
#include "KRAGame.h"
#include "Niagara/NiagaraSystem.h"
#include "Sound/SoundWave.h"

IMPLEMENT_CONTENT_CLASS(ABP_SpeedEnemy, "/Game/Enemies/BP_SpeedEnemy", "BP_SpeedEnemy_C")

namespace
{
const TCHAR* const SpeedTreePath = TEXT("/Game/Enemies/BT_SpeedEnemy.BT_SpeedEnemy");
constexpr float SpeedHitstop = 0.2f;
// The fastest kind re-aims most often, or it overshoots a player who has moved; it drives in to half its leap
// radius, so it always comes near enough to leap.
const EnemyTreeBuilder::FSeekValues SpeedSeek{0.3f, 0.1f, 150.0f};

// The speed monitor keeps no hit-stop, so the tree stands the enemy still for one and sends it seeking again.
void FillDamaged(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	EnemyTreeBuilder::StopMoving(Tree, Branch);
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(&Tree);
	Wait->WaitTime = SpeedHitstop;
	Branch.AddChild(Wait);
	EnemyTreeBuilder::ChangeState(Tree, Branch, EEnemyState::Seek);
}

// The leap ignores the floor it leaves for only a few frames: from its radius a runner reaches the player in less
// than a fifth of a second, and a leap whose box already touches what it meets never ends. Once it lands the runner
// seeks again.
void FillAttack(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	UTJumpAttack* Jump = NewObject<UTJumpAttack>(&Tree);
	Jump->CollisionCheckDelay = 0.05f;
	Branch.AddChild(Jump);
	EnemyTreeBuilder::ChangeState(Tree, Branch, EEnemyState::Seek);
}

const TAssetRegistration<UBehaviorTree>
    SpeedTree(SpeedTreePath,
              [](UBehaviorTree& Tree)
              {
	              USMonitorSpeedEnemy* Monitor = NewObject<USMonitorSpeedEnemy>(&Tree);
	              EnemyTreeBuilder::ConfigureMonitor(*Monitor, 0.1f, SpeedHitstop);
	              EnemyTreeBuilder::Build(Tree, *Monitor,
	                                      {{EEnemyState::Stunned, EnemyTreeBuilder::WaitForStateChange},
	                                       {EEnemyState::Damaged, FillDamaged},
	                                       {EEnemyState::Attack, FillAttack},
	                                       {EEnemyState::Seek, EnemyTreeBuilder::SeekPlayer(SpeedSeek)}});
              });
} // namespace

ABP_SpeedEnemy::ABP_SpeedEnemy()
{
	EnemyKindDefaults::Apply(*this, SpeedTreePath);
	GetCharacterMovement()->MaxWalkSpeed = 650.0f;
	TurnSpeed = 10.0f;
	BaseScore = 200;
	SpawnAreaRadius = 48.0f;
	JumpAttackDamage = 15.0f;
	JumpAttackRadius = 300.0f;
	JumpAttackXYForce = 900.0f;
	JumpAttackZForce = 400.0f;
	JumpAttackPitch = -20.0f;
	bExplodeOnDeath = true;
	ExplosionDamageTypeClass = UBP_BulletDamageType::StaticClass();
	ExplosionDamage = 20.0f;
	ExplosionRadius = 250.0f;
	ExplosionParticles = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Guns/FX/NS_Explosion.NS_Explosion"));
	ExplosionSoundEffect = LoadObject<USoundWave>(nullptr, TEXT("/Game/Guns/Audio/S_Explosion.S_Explosion"));
	BulletType = ABP_PlainBullet::StaticClass();
	GetSkeletalMeshComponent()->SetSkeletalMesh(
	    LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Enemies/Meshes/SK_SpeedEnemy.SK_SpeedEnemy")));
	// The leap ends when this box is about to meet something, so it reaches past the capsule on every side and below
	// its foot: otherwise the capsule stops at a wall or on the floor first and the leap never ends there. Rounds
	// meet it before the capsule, so it is a hitbox as well.
	GetBoxComponent()->InitBoxExtent(FVector(48.0f, 48.0f, 90.0f));
	GetBoxComponent()->ComponentTags.AddUnique(KRAGame::DamageableComponentTag);
}
