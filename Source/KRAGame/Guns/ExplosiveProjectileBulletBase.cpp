/*
 * Turns the projectile's destruction into an explosion: it gathers the components in the sphere,
 * plays the effects, then damages the owner of each one that passes the filters. Damage goes
 * through the bullet's DealDamage, so an explosion that hurts someone also marks the bullet as
 * having hit.
 */
#include "Guns/ExplosiveProjectileBulletBase.h"

#include "Components/PrimitiveComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Niagara/NiagaraFunctionLibrary.h"

IMPLEMENT_ABSTRACT_CLASS(AExplosiveProjectileBulletBase, KRAGAME_PACKAGE)

namespace
{
FVector GetRootLocation(const AActor& Actor)
{
	const USceneComponent* Root = Actor.GetRootComponent();
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}
} // namespace

AExplosiveProjectileBulletBase::AExplosiveProjectileBulletBase()
{
	// Binding to destruction itself covers every way the projectile can end.
	OnDestroyed.AddDynamic(this, &AExplosiveProjectileBulletBase::OnDestroy);
}

void AExplosiveProjectileBulletBase::OnDestroy(AActor*)
{
	const FVector Centre = GetRootLocation(*this);
	TArray<UPrimitiveComponent*> Found;
	UKismetSystemLibrary::SphereOverlapComponents(this, Centre, ExplosionRadius, {}, nullptr, {}, Found);
	PlayExplosionEffects(Centre);
	for (UPrimitiveComponent* Component : Found)
	{
		// An earlier victim's death may have taken this component with it.
		if (!IsValid(Component) || !Component->ComponentHasTag(KRAGame::DamageableComponentTag))
		{
			continue;
		}
		AActor* Victim = Component->GetOwner();
		if (!Victim || (bRespectIgnoredTypes && IsIgnoredType(Victim->GetClass())))
		{
			continue;
		}
		// This runs per component, so an actor with two tagged components in range is damaged
		// twice.
		DealDamage(Victim, GetExplosionDamage(*Victim, *Component, Centre));
	}
}

void AExplosiveProjectileBulletBase::PlayExplosionEffects(const FVector& Centre)
{
	if (ParticleSystem)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, ParticleSystem.Get(), Centre, FRotator::ZeroRotator,
		                                               FVector::OneVector, true, true, ENCPoolMethod::None, true);
	}
	if (ExplosionSoundEffect)
	{
		UGameplayStatics::PlaySoundAtLocation(this, ExplosionSoundEffect.Get(), Centre, FRotator::ZeroRotator, 1.0f,
		                                      1.0f, 0.0f, nullptr, nullptr);
	}
}

float AExplosiveProjectileBulletBase::GetExplosionDamage(const AActor& Victim, const UPrimitiveComponent& Component,
                                                         const FVector& Centre) const
{
	const float Distance = FVector::Dist(GetRootLocation(Victim), Centre);
	// With radius 200, bounds of 50 and a distance of 150, the falloff is 1 - 100 / 200 = 0.5.
	// ExplosionRadius must not be zero.
	const float Falloff = 1.0f - (Distance - Component.Bounds.SphereRadius) / ExplosionRadius;
	// Within the bounds the falloff exceeds 1, so the clamp caps it at the centre damage; the
	// multiplier comes afterwards and can still raise the result above that.
	return FMath::Clamp(Falloff * ExplosionCenterDamage, 0.0f, ExplosionCenterDamage) * DamageMultiplier;
}
