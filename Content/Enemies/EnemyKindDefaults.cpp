/*
 * Gives an enemy the settings its kinds have in common: possession, tree, blackboard keys, spawn
 * effect and hitbox tags. Kinds call it first in their constructors and then set their own values,
 * since a later call would overwrite any of these fields they had changed.
 */
#include "Enemies/EnemyKindDefaults.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Components/CapsuleComponent.h"
#include "Components/MeshComponent.h"
#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "KRAGame.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"

void EnemyKindDefaults::Apply(ABaseEnemy& Enemy, const TCHAR* TreePath)
{
	Enemy.AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	Enemy.BehaviorTree = LoadObject<UBehaviorTree>(nullptr, TreePath);
	Enemy.EnemyStateBlackboardKey = EnemyTreeBuilder::EnemyStateKeyName;
	Enemy.DamagedBlackboardKey = EnemyTreeBuilder::DamagedKeyName;
	Enemy.StunnedBlackboardKey = EnemyTreeBuilder::StunTimeKeyName;
	Enemy.SpawnEffectDuration = 0.75f;
	Enemy.SpawnEffectLayer =
	    LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, TEXT("/Game/Materials/Layers/MLB_Fade.MLB_Fade"));
	Enemy.DiffuseEffectLayer =
	    LoadObject<UMaterialFunctionMaterialLayer>(nullptr, TEXT("/Game/Materials/Layers/ML_Emissive.ML_Emissive"));
	// AddUnique keeps a second call from adding the tag twice.
	Enemy.GetCapsuleComponent()->ComponentTags.AddUnique(KRAGame::DamageableComponentTag);
	// The bodies reach past the capsule and stop bullets, so a round that meets one hurts the enemy too.
	TArray<UMeshComponent*> Meshes;
	// This finds only the meshes the enemy has at this moment, so a mesh component created after
	// the call stays untagged.
	Enemy.GetComponents(Meshes);
	for (UMeshComponent* Mesh : Meshes)
	{
		Mesh->ComponentTags.AddUnique(KRAGame::DamageableComponentTag);
	}
}
