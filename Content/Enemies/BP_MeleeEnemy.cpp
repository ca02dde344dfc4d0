/*
 * Registers the drill's behaviour tree and sets up the enemy that runs it. The tree has one branch
 * for each of four states, with a monitor service beside them; the attack branch ends by setting
 * the state back to Seek, which closes the loop of seeking and striking. The constructor applies
 * the shared enemy settings, then the drill's own stats, mesh and collision boxes.
 */
#include "Enemies/BP_MeleeEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/SMonitorMeleeEnemy.h"
#include "Enemies/AI/TCharge.h"
#include "Enemies/AI/T_MeleeAttack.h"
#include "Enemies/EnemyKindDefaults.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Engine/StaticMesh.h"
#include "Framework/HealthComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"

IMPLEMENT_CONTENT_CLASS(ABP_MeleeEnemy, "/Game/Enemies/BP_MeleeEnemy", "BP_MeleeEnemy_C")

namespace
{
const TCHAR* const MeleeTreePath = TEXT("/Game/Enemies/BT_MeleeEnemy.BT_MeleeEnemy");
// Re-aims twice a second to keep after a dodging player, and drives in well inside its strike range.
const EnemyTreeBuilder::FSeekValues MeleeSeek{0.5f, 0.2f, 50.0f};

// Fills the attack branch with three steps: charge, strike, return to Seek. A sequence moves on
// only when a child succeeds, so the strike needs a completed charge and the state changes only
// after both.
void FillAttack(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	UTCharge* Charge = NewObject<UTCharge>(&Tree);
	Charge->PreChargeDelay = 0.6f;
	Charge->PreChargeFlashFrequency = 3.0f;
	Charge->SpeedMultiplier = 2.5f;
	Charge->ChargeDistance = 1.5f;
	// The values above 1 are high dynamic range colour, with ten times as much red as green.
	Charge->ChargeColor = FLinearColor(40.0f, 4.0f, 0.0f, 1.0f);
	Branch.AddChild(Charge);
	Branch.AddChild(NewObject<UT_MeleeAttack>(&Tree));
	EnemyTreeBuilder::ChangeState(Tree, Branch, EEnemyState::Seek);
}

const TAssetRegistration<UBehaviorTree>
    MeleeTree(MeleeTreePath,
              [](UBehaviorTree& Tree)
              {
	              // The last argument is the hit-stop length in seconds, the place where the speed
	              // enemy passes its SpeedHitstop.
	              USMonitorMeleeEnemy* Monitor = NewObject<USMonitorMeleeEnemy>(&Tree);
	              EnemyTreeBuilder::ConfigureMonitor(*Monitor, 0.1f, 0.3f);
	              // Each pair ties a state to the function that fills its branch. Stunned and
	              // Damaged only wait, so the change that ends them has to come from outside the
	              // branch.
	              EnemyTreeBuilder::Build(Tree, *Monitor,
	                                      {{EEnemyState::Stunned, EnemyTreeBuilder::WaitForStateChange},
	                                       {EEnemyState::Damaged, EnemyTreeBuilder::WaitForStateChange},
	                                       {EEnemyState::Attack, FillAttack},
	                                       {EEnemyState::Seek, EnemyTreeBuilder::SeekPlayer(MeleeSeek)}});
              });
} // namespace

ABP_MeleeEnemy::ABP_MeleeEnemy()
{
	EnemyKindDefaults::Apply(*this, MeleeTreePath);
	HealthComponent->MaxHealth = 40.0f;
	GetCharacterMovement()->MaxWalkSpeed = 350.0f;
	TurnSpeed = 6.0f;
	BaseScore = 300;
	MeleeAttackDamage = 12.0f;
	MeleeAttackDuration = 0.5f;
	// The seek drives in to 50, well inside this range of 150.
	MeleeAttackRange = 150.0f;
	ChargeEmissiveLayer =
	    LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, TEXT("/Game/Materials/Layers/MLB_Fade.MLB_Fade"));
	GetBodyMeshComponent()->SetStaticMesh(
	    LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Enemies/Meshes/SM_DrillBody.SM_DrillBody")));
	// Extents are half sizes, so this box measures 80 by 60 by 60 and matches the bounds of
	// SM_DrillBody.
	GetBoxComponent()->InitBoxExtent(FVector(40.0f, 30.0f, 30.0f));
	// The tip finds the player by overlap, without pushing it.
	GetHitboxComponent()->InitBoxExtent(FVector(25.0f, 25.0f, 25.0f));
	GetHitboxComponent()->SetCollisionProfileName(UCollisionProfile::OverlapOnlyPawn_ProfileName);
	// The profile only allows the overlap; without this flag no overlap event would be raised.
	GetHitboxComponent()->SetGenerateOverlapEvents(true);
}
