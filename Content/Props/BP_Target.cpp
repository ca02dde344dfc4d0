/*
 * A target that passes damage to its health component and keeps a record of each hit. Its sphere
 * hitbox carries the tag that marks a component as damageable.
 */
#include "Props/BP_Target.h"

#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "KRAGame.h"

IMPLEMENT_CONTENT_CLASS(ABP_Target, "/Game/Props/BP_Target", "BP_Target_C")

ABP_Target::ABP_Target()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("DefaultSceneRoot"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	HealthComponent->MaxHealth = 100.0f;
	Hitbox = CreateDefaultSubobject<USphereComponent>(TEXT("Hitbox"));
	Hitbox->SetupAttachment(RootComponent);
	Hitbox->InitSphereRadius(50.0f);
	Hitbox->ComponentTags.Add(KRAGame::DamageableComponentTag);
}

float ABP_Target::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController*, AActor* DamageCauser)
{
	const float Taken = HealthComponent->TakeDamage(DamageAmount, DamageEvent, false);
	// Records the amount the health component returned, not the amount asked for, and adds an
	// entry even when that is zero.
	Hits.Add(FTargetHit{Taken, DamageEvent.DamageTypeClass, DamageCauser});
	return Taken;
}
