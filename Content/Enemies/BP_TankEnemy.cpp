/*
 * Registers the tank's behaviour tree and sets up the enemy that drives by it. The tree is a
 * single sequence of a move and a short rest, with no states and no blackboard asset of its own.
 * The constructor loads the tree through the same path constant and gives the enemy its speed and
 * mesh.
 */
#include "Enemies/BP_TankEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/T_TankMove.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/CharacterMovementComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_TankEnemy, "/Game/Enemies/BP_TankEnemy", "BP_TankEnemy_C")

namespace
{
const TCHAR* const TankTreePath = TEXT("/Game/Enemies/BT_TankEnemy.BT_TankEnemy");

// Drive to the player, re-aiming every couple of seconds, and rest a moment on arrival.
const TAssetRegistration<UBehaviorTree> TankTree(TankTreePath,
                                                 [](UBehaviorTree& Tree)
                                                 {
	                                                 // The tree is the outer of each node made here,
	                                                 // which ties the nodes to the asset they belong to.
	                                                 UBTComposite_Sequence* Root =
	                                                     NewObject<UBTComposite_Sequence>(&Tree);
	                                                 UT_TankMove* Move = NewObject<UT_TankMove>(&Tree);
	                                                 Move->DirectionChangeTimer = 2.0f;
	                                                 Move->RandomDeviation = 0.5f;
	                                                 Move->AcceptanceRadius = 100.0f;
	                                                 // Order matters: the rest comes second, and a move
	                                                 // that fails ends the sequence before it.
	                                                 Root->AddChild(Move);
	                                                 UBTTask_Wait* Rest = NewObject<UBTTask_Wait>(&Tree);
	                                                 Rest->WaitTime = 0.5f;
	                                                 Root->AddChild(Rest);
	                                                 // The tree starts from this node; without it the two
	                                                 // tasks would never be reached.
	                                                 Tree.RootNode = Root;
                                                 });
} // namespace

ABP_TankEnemy::ABP_TankEnemy()
{
	// A pawn's usual setting covers only those placed in the level; a tank spawned during play
	// would get no controller, and so nothing to run its tree.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	BT = LoadObject<UBehaviorTree>(nullptr, TankTreePath);
	GetCharacterMovement()->MaxWalkSpeed = 300.0f;
	GetStaticMeshComponent()->SetStaticMesh(
	    LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Enemies/Meshes/SM_TurretBody.SM_TurretBody")));
}
