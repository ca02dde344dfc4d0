/*
 * Assembles a melee enemy from a box, a body mesh and a hitbox, then faces and tilts it each tick.
 * The attack itself is not run here; this code only prepares its damage and hitbox.
 */
#include "Enemies/MeleeEnemy.h"

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/EnemyGroundTilt.h"
#include "Enemies/EnemyOutline.h"
#include "KRAGame.h"

IMPLEMENT_ABSTRACT_CLASS(AMeleeEnemy, KRAGAME_PACKAGE)

namespace
{
const FName DrillTipSocketName(TEXT("DrillTip"));
} // namespace

AMeleeEnemy::AMeleeEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
	BoxComponent->SetupAttachment(GetRootComponent());
	BoxComponent->SetCanEverAffectNavigation(false);
	BodyMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BodyMeshComponent"));
	BodyMeshComponent->SetupAttachment(BoxComponent.Get());
	BodyMeshComponent->SetCanEverAffectNavigation(false);
	EnemyOutline::Outline(*BodyMeshComponent);
	HitboxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("HitboxComponent"));
	// Attached to the socket, so the hitbox follows the drill tip as the body moves.
	HitboxComponent->SetupAttachment(BodyMeshComponent.Get(), DrillTipSocketName);
}

void AMeleeEnemy::BeginPlay()
{
	Super::BeginPlay();
	// Scaled in place, once per enemy.
	MeleeAttackDamage *= DamageMultiplier;
}

void AMeleeEnemy::Tick(float DeltaSeconds)
{
	if (IsFacingEnabled())
	{
		FaceDirection(DeltaSeconds);
	}
	// Goes on while facing is off, so the enemy still follows slopes.
	EnemyGroundTilt::TiltToGround(*this);
}

void AMeleeEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	Destroy();
}
