/*
 * Spawns ActorClass at the victim's root transform on a kill, and does nothing without a class, a
 * live victim or a world.
 */
#include "Framework/SpawnActorOnKillDamageType.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(USpawnActorOnKillDamageType, KRAGAME_PACKAGE)

void USpawnActorOnKillDamageType::OnKill(TWeakObjectPtr<AActor> Victim) const
{
	const AActor* Target = Victim.Get();
	UWorld* World = Target ? Target->GetWorld() : nullptr;
	if (!ActorClass || !World)
	{
		return;
	}
	const USceneComponent* Root = Target->GetRootComponent();
	// Rotation and scale carry over too; a victim without a root spawns it at the world origin.
	const FTransform SpawnTransform = Root ? Root->GetComponentTransform() : FTransform::Identity;
	World->SpawnActor(ActorClass, &SpawnTransform, FActorSpawnParameters());
}
