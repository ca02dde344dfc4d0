/*
 * Runs a fragile enemy that can burst on death. BeginPlay scales its damage and cuts its health to
 * one, and Tick turns and tilts it only while facing is on. OnDeath may call Explode, which
 * gathers the components in a sphere, plays the effects and damages each tagged component that
 * passes its checks, asking GetExplosionDamage for the amount. Destruction comes last.
 */
#include "Enemies/SpeedEnemy.h"

#include "AIController.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/EnemyGroundTilt.h"
#include "Enemies/EnemyOutline.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Niagara/NiagaraFunctionLibrary.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_ABSTRACT_CLASS(ASpeedEnemy, KRAGAME_PACKAGE)

namespace
{
const TArray<EObjectTypeQuery> ExplosionObjectTypes = {ObjectTypeQuery1, ObjectTypeQuery2, ObjectTypeQuery3,
                                                       ObjectTypeQuery4, ObjectTypeQuery5, ObjectTypeQuery6};
} // namespace

ASpeedEnemy::ASpeedEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
	BoxComponent->SetupAttachment(GetRootComponent());
	BoxComponent->SetCanEverAffectNavigation(false);
	SkeletalMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SkeletalMeshComponent"));
	SkeletalMeshComponent->SetupAttachment(BoxComponent.Get());
	SkeletalMeshComponent->SetCanEverAffectNavigation(false);
	EnemyOutline::Outline(*SkeletalMeshComponent);
}

void ASpeedEnemy::BeginPlay()
{
	Super::BeginPlay();
	if (bExplosionDamagesPlayer)
	{
		ExplosionDamage *= DamageMultiplier;
		JumpAttackDamage *= DamageMultiplier;
	}
	// One hit kills it on every floor.
	HealthComponent->MaxHealth = 1.0f;
	// Set after Super::BeginPlay, so these values replace whatever health it left.
	HealthComponent->CurrentHealth = 1.0f;
}

void ASpeedEnemy::Tick(float DeltaSeconds)
{
	// A jump switches facing off, and the enemy keeps the pitch the jump gave it until it lands.
	if (IsFacingEnabled())
	{
		FaceDirection(DeltaSeconds);
		EnemyGroundTilt::TiltToFirstHit(*this);
	}
}

void ASpeedEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	if (bExplodeOnDeath)
	{
		// Has to run before Destroy, since it uses the enemy's location, controller and world.
		Explode();
	}
	Destroy();
}

void ASpeedEnemy::Explode()
{
	const FVector Centre = GetActorLocation();
	TArray<AActor*> Ignored;
	if (AActor* Owner = GetOwner())
	{
		// Keeps the owner's components out of the overlap, so the blast never damages the owner.
		Ignored.Add(Owner);
	}
	TArray<UPrimitiveComponent*> Found;
	UKismetSystemLibrary::SphereOverlapComponents(this, Centre, ExplosionRadius, ExplosionObjectTypes, nullptr, Ignored,
	                                              Found);
	if (ExplosionParticles)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, ExplosionParticles.Get(), Centre, FRotator::ZeroRotator,
		                                               FVector::OneVector, true, true, ENCPoolMethod::None, true);
	}
	if (ExplosionSoundEffect)
	{
		UGameplayStatics::PlaySoundAtLocation(this, ExplosionSoundEffect.Get(), Centre, FRotator::ZeroRotator, 1.0f,
		                                      1.0f, 0.0f);
	}
	// Stays null when no AI controller possesses the enemy; the damage is dealt all the same.
	AController* Instigator = Cast<AAIController>(GetController());
	const FDamageEvent Event(ExplosionDamageTypeClass);
	for (UPrimitiveComponent* Component : Found)
	{
		// An earlier victim's death may have taken this component with it.
		if (!IsValid(Component) || !Component->ComponentHasTag(KRAGame::DamageableComponentTag))
		{
			continue;
		}
		AActor* Victim = Component->GetOwner();
		// The enemy itself is skipped here because the overlap does not ignore it.
		if (!Victim || Victim == this || (!bExplosionDamagesPlayer && Victim->IsA<AKRAGCharacterBase>()))
		{
			continue;
		}
		// Works per component, so a victim with two tagged components in reach takes damage for
		// both.
		Victim->TakeDamage(GetExplosionDamage(*Victim, *Component), Event, Instigator, this);
		bHasDealtDamage = true;
	}
}

float ASpeedEnemy::GetExplosionDamage(const AActor& Victim, const UPrimitiveComponent& Component) const
{
	const float Distance = FVector::Dist(Victim.GetActorLocation(), GetActorLocation());
	// Distance runs between the actors' centres, less the component's bounding radius, so large
	// targets are hit harder. With an explosion radius of 200, a distance of 150 and bounds of 50,
	// the falloff is 1 - 100 / 200 = 0.5, and a damage of 40 becomes 20.
	const float Falloff = 1.0f - (Distance - Component.Bounds.SphereRadius) / ExplosionRadius;
	// The clamp gives full damage to a victim whose bounds reach the centre and none beyond the
	// edge. The multiplier comes after it and can lift the result above ExplosionDamage.
	return FMath::Clamp(Falloff * ExplosionDamage, 0.0f, ExplosionDamage) * ExplosionDamageMultiplier;
}
